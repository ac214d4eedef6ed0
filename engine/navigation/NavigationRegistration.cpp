/*
 * Adds the agent and surface components to a registry, each under its class name as text.
 */
#include "engine/navigation/NavigationRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigation(Registry& registry) {
    registry.Add<NavMeshAgent>("NavMeshAgent");
    registry.Add<NavMeshSurface>("NavMeshSurface");
}

}  // namespace Engine
