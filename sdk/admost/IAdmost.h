#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace Sdk {

/// What the Admost SDK is started with. Its flags are the texts "1" and "0".
struct AMRSdkConfig {
    std::string ApplicationIdAndroid;
    std::string IsUserChild;
    bool IsHuaweiApp = false;
    bool IsApiHttps = true;
    std::string UserConsent;
    std::string SubjectToGDPR;
    std::string SubjectToCCPA;
};

/// The Admost mediation SDK: `Engine::Slot<IAdmost>()`.
class IAdmost {
public:
    using Completion = Engine::Callback<void(bool isInitialized, const std::string& errorMessage)>;

    virtual ~IAdmost() = default;

    /// Calls back once, on another thread.
    virtual void StartWithConfig(const AMRSdkConfig& config, Completion onDidInitialize) = 0;
    virtual void SetAdjustUserId(const std::string& adjustId) = 0;

    // Each gives the default when the key has no remote value, and throws when that value is of another kind.
    virtual bool GetRemoteConfigBool(const std::string& key, bool defaultValue) = 0;
    virtual std::int64_t GetRemoteConfigLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual double GetRemoteConfigDouble(const std::string& key, double defaultValue) = 0;
    virtual std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace Sdk
