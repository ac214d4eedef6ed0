#include "services/ServicesRegistration.h"

#include "engine/assets/Registry.h"

namespace QuorvaneGames {

void RegisterServices(Engine::Registry& /*registry*/) {}

}  // namespace QuorvaneGames
