/*
 * Adds the advertising configs and test types to the engine's registry under fixed names, then
 * queues the load-time hooks of the mediation service and of the module.
 */
#include "ads/AdsRegistration.h"

#include "ads/Lumora.h"
#include "ads/debug/LumoraTest.h"
#include "ads/dummy/DummyMediationServiceConfig.h"
#include "ads/mediation/ApplovinMediationService.h"
#include "engine/assets/Registry.h"

namespace QuorvaneGames {

void RegisterAds(Engine::Registry& registry) {
    using namespace LumoraModule;
    using namespace LumoraModule::Services;
    registry.Add<LumoraConfig>("LumoraConfig");
    registry.Add<Applovin::ApplovinMediationServiceConfig>("ApplovinMediationServiceConfig");
    registry.Add<Dummy::DummyMediationServiceConfig>("DummyMediationServiceConfig");
    registry.Add<LumoraTest>("LumoraTest");
    registry.Add<LumoraTestButton>("LumoraTestButton");

    // The service first: a module that starts by itself must find it.
    registry.BeforeFirstScene(&Applovin::ApplovinMediationService::Inject);
    // Lumora::OnInitialize reports FailedToInitialize at once when it finds no service, and does
    // not wait for one to register later.
    registry.BeforeFirstScene(&Lumora::Inject);
}

}  // namespace QuorvaneGames
