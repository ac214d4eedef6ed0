#pragma once

namespace Engine {
class Registry;
}

namespace Game {

/// Registers what follows the end of a level: the chain after a win, the reward and the end screens.
void RegisterCompletion(Engine::Registry& registry);

}  // namespace Game
