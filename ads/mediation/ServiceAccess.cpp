/*
 * Reaches the settings, logger, SDK and clock for the ad objects anew at each call, keeping
 * nothing here.
 */
#include "ads/mediation/ServiceAccess.h"

#include "ads/mediation/ApplovinMediationService.h"
#include "engine/core/Clock.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

const ApplovinMediationServiceConfig& Settings() {
    return *Fenwark::QGUtility::LoadConfig<ApplovinMediationServiceConfig>();
}

Utilities::Logger& Log() {
    return ApplovinMediationService::Instance().Logger();
}

Sdk::IMaxSdk& Max() {
    return Engine::Slot<Sdk::IMaxSdk>();
}

Engine::DateTime LocalNow() {
    return Engine::Slot<Engine::Clock>().LocalNow();
}

double SecondsSince(Engine::DateTime localTime) {
    // Negative when the time given lies ahead of the clock, as after it is set back.
    return Engine::ToSeconds(LocalNow() - localTime);
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
