#pragma once

#include <atomic>

#include "sdk/admost/IAdmost.h"
#include "sdk/standin/RemoteValue.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

/// Knows the remote values of sdk.json once its start has succeeded.
class AdmostStandIn final : public IAdmost, StandIn {
public:
    AdmostStandIn() : StandIn("admost") {}

    void StartWithConfig(const AMRSdkConfig& config, Completion onDidInitialize) override;
    void SetAdjustUserId(const std::string& adjustId) override;

    bool GetRemoteConfigBool(const std::string& key, bool defaultValue) override;
    std::int64_t GetRemoteConfigLong(const std::string& key, std::int64_t defaultValue) override;
    double GetRemoteConfigDouble(const std::string& key, double defaultValue) override;
    std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue) override;

private:
    RemoteValue Remote(std::string_view call, const std::string& key, Engine::Value defaultValue) const;

    // Atomic because the answer to the start sets it on another thread while the getters read it.
    std::atomic<bool> _started = false;
};

}  // namespace Sdk
