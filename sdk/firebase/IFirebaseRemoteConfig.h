#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Pending.h"
#include "engine/core/Value.h"
#include "sdk/standin/RemoteValue.h"

namespace Sdk {

struct RemoteConfigSettings {
    std::uint64_t fetchTimeoutMilliseconds = 0;
    std::uint64_t minimumFetchIntervalMilliseconds = 0;
};

/// Firebase Remote Config: `Engine::Slot<IFirebaseRemoteConfig>()`. Main thread only.
class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;

    virtual Engine::Pending<> SetConfigSettingsAsync(const RemoteConfigSettings& settings) = 0;
    virtual Engine::Pending<> SetDefaultsAsync(const Engine::ValueMap& defaults) = 0;
    virtual Engine::Pending<> FetchAsync(std::uint64_t cacheExpirationMilliseconds) = 0;
    /// Makes the fetched values the ones that `GetValue` answers with.
    virtual Engine::Pending<> ActivateAsync() = 0;
    /// The activated value, else the default.
    virtual RemoteValue GetValue(const std::string& key) = 0;
};

}  // namespace Sdk
