#include "game/level/LevelRegistration.h"

#include "engine/assets/Registry.h"

namespace Game {

void RegisterLevel(Engine::Registry& /*registry*/) {}

}  // namespace Game
