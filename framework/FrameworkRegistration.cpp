#include "framework/FrameworkRegistration.h"

#include "engine/assets/Registry.h"

namespace QuorvaneGames {

void RegisterFramework(Engine::Registry& /*registry*/) {}

}  // namespace QuorvaneGames
