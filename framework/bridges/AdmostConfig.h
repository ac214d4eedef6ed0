#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace QuorvaneGames::Fenwark {

/// The settings of the Admost bridge.
class AdmostConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<AdmostConfig>& fields);

    /// Nothing else starts the bridge: without this, all who wait for it run into their timeout.
    bool AutoInitialize = true;
    std::string IosAppId;
    std::string AndroidAppId;
    bool IsHuaweiApp = false;
    bool IsApiHttps = true;
};

}  // namespace QuorvaneGames::Fenwark
