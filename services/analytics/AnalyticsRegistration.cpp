/*
 * Registers the settings types, then the load-time hooks that put the back-ends into the module's
 * list before the module's own hook is added. Their order here matters, as Service<T>() returns
 * the first match in that list.
 */
#include "services/analytics/AnalyticsRegistration.h"

#include "engine/assets/Registry.h"
#include "services/analytics/absent/NullServices.h"
#include "services/analytics/adjust/AdjustAnalyticsService.h"
#include "services/analytics/admost/AdmostAnalyticsService.h"
#include "services/analytics/firebase/FirebaseAnalyticsService.h"

namespace QuorvaneGames::OssowayModule {

void RegisterAnalytics(Engine::Registry& registry) {
    using namespace Services;
    registry.Add<OssowayConfig>("OssowayConfig");
    registry.Add<Adjust::AdjustAnalyticsServiceConfig>("AdjustAnalyticsServiceConfig");

    // The back-ends first: a module that starts by itself must find them.
    registry.BeforeFirstScene(&Adjust::AdjustAnalyticsService::Inject);
    registry.BeforeFirstScene(&Firebase::FirebaseAnalyticsService::Inject);
    registry.BeforeFirstScene(&Admost::AdmostAnalyticsService::Inject);
    registry.BeforeFirstScene(&GamingServices::NullGamingServicesAnalyticsService::Inject);
    registry.BeforeFirstScene(&GameAnalytics::NullGameAnalyticsService::Inject);
    registry.BeforeFirstScene(&Ossoway::Inject);
}

}  // namespace QuorvaneGames::OssowayModule
