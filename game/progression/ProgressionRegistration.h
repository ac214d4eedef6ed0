#pragma once

namespace Engine {
class Registry;
}

namespace Game {

/// Registers the types of progression and the game's shell.
void RegisterProgression(Engine::Registry& registry);

}  // namespace Game
