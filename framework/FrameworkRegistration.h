#pragma once

namespace Engine {
class Registry;
}

namespace QuorvaneGames {

/// Registers the framework's types and load-time hooks.
void RegisterFramework(Engine::Registry& registry);

}  // namespace QuorvaneGames
