/*
 * Holds the two durations that the Firebase provider hands to the SDK, each 5000 ms, or 5 s,
 * unless the asset says otherwise.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace QuorvaneGames::DriftelModule::Services::Firebase {

/// The settings of the Firebase provider, in milliseconds.
class FirebaseRemoteConfigServiceConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<FirebaseRemoteConfigServiceConfig>& fields) {
        fields.Add("fetchTimeout", &FirebaseRemoteConfigServiceConfig::fetchTimeout);
        fields.Add("fetchCacheDuration", &FirebaseRemoteConfigServiceConfig::fetchCacheDuration);
    }

    std::uint64_t fetchTimeout = 5000;
    // Passed with each fetch, as the age up to which earlier fetched values may be reused.
    std::uint64_t fetchCacheDuration = 5000;
};

}  // namespace QuorvaneGames::DriftelModule::Services::Firebase
