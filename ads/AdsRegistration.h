#pragma once

namespace Engine {
class Registry;
}

namespace QuorvaneGames {

/// Registers the types and load-time hooks of advertising and its mediation service.
void RegisterAds(Engine::Registry& registry);

}  // namespace QuorvaneGames
