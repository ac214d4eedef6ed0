/*
 * Declares a Remote Config that is served from local settings, with separate maps for what is set
 * by default, fetched and activated.
 */
#pragma once

#include <mutex>

#include "sdk/firebase/IFirebaseRemoteConfig.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

/// Fetches the remote values of sdk.json. It keeps nothing between launches.
class FirebaseRemoteConfigStandIn final : public IFirebaseRemoteConfig, StandIn {
public:
    FirebaseRemoteConfigStandIn() : StandIn("firebaseRemoteConfig") {}

    Engine::Pending<> SetConfigSettingsAsync(const RemoteConfigSettings& settings) override;
    Engine::Pending<> SetDefaultsAsync(const Engine::ValueMap& defaults) override;
    Engine::Pending<> FetchAsync(std::uint64_t cacheExpirationMilliseconds) override;
    Engine::Pending<> ActivateAsync() override;
    RemoteValue GetValue(const std::string& key) override;

private:
    // Guards the three maps below, which the work of the asynchronous calls changes while
    // `GetValue` may be reading.
    std::mutex _mutex;
    Engine::ValueMap _defaults;
    // Waits here until `ActivateAsync`; `GetValue` does not look at it, so a fetch alone changes
    // no answer.
    Engine::ValueMap _fetched;
    Engine::ValueMap _active;
};

}  // namespace Sdk
