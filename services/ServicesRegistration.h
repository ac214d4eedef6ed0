#pragma once

namespace Engine {
class Registry;
}

namespace QuorvaneGames {

/// Registers the types and load-time hooks of analytics and the player services.
void RegisterServices(Engine::Registry& registry);

}  // namespace QuorvaneGames
