#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "sdk/adjust/AdjustRecords.h"

namespace QuorvaneGames::OssowayModule::Services::Adjust {

/// What the Adjust SDK is started with. The options that it takes unchanged are its own record.
class AdjustAnalyticsServiceConfig final : public Engine::Asset, public Sdk::AdjustOptions {
public:
    static void Describe(Engine::Fields<AdjustAnalyticsServiceConfig>& fields);

    const std::string& AppToken() const { return androidAppToken; }

    /// An empty one fails the start.
    std::string androidAppToken;
    std::string iosAppToken;
    /// Sends an event for each deferred deep link.
    bool deeplink = false;
    Sdk::AdjustUrlStrategy urlStrategy = Sdk::AdjustUrlStrategy::Default;
};

}  // namespace QuorvaneGames::OssowayModule::Services::Adjust
