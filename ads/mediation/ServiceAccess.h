#pragma once

#include "ads/mediation/ApplovinMediationServiceConfig.h"
#include "engine/core/DateTime.h"
#include "framework/logging/Logger.h"
#include "sdk/applovin/IMaxSdk.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

// What every ad object of the service needs.

/// Read it at each use: remote values are written into it.
const ApplovinMediationServiceConfig& Settings();
Utilities::Logger& Log();
Sdk::IMaxSdk& Max();

/// The units' show times are those of the device's local clock.
Engine::DateTime LocalNow();
double SecondsSince(Engine::DateTime localTime);

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
