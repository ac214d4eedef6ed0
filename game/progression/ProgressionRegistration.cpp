#include "game/progression/ProgressionRegistration.h"

#include "engine/assets/Registry.h"

namespace Game {

void RegisterProgression(Engine::Registry& /*registry*/) {}

}  // namespace Game
