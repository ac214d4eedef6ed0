/*
 * Fills the given registry floor by floor, from the engine up to the game's progression; the full
 * entry point is the engine's own registration followed by the shared rest.
 */
#include "app/Registration.h"

#include "ads/AdsRegistration.h"
#include "app/Seams.h"
#include "engine/EngineRegistration.h"
#include "framework/FrameworkRegistration.h"
#include "game/level/LevelRegistration.h"
#include "game/progression/ProgressionRegistration.h"
#include "sdk/SdkRegistration.h"
#include "services/ServicesRegistration.h"

namespace App {

void RegisterEverything(Engine::Registry& registry) {
    Engine::RegisterEngine(registry);
    RegisterAboveEngine(registry);
}

void RegisterAboveEngine(Engine::Registry& registry) {
    Sdk::RegisterSdk(registry);
    QuorvaneGames::RegisterFramework(registry);
    QuorvaneGames::RegisterServices(registry);
    QuorvaneGames::RegisterAds(registry);
    Game::RegisterLevel(registry);
    Game::RegisterProgression(registry);
    // Runs last, once the floors whose modules it hands over have registered.
    ConnectUpperFloors();
}

}  // namespace App
