#pragma once

namespace Engine {
class Registry;
}

namespace Game {

/// Registers the types and load-time hooks of level play.
void RegisterLevel(Engine::Registry& registry);

}  // namespace Game
