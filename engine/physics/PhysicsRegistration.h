/*
 * Declares the one call that enters the physics types in a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace Engine
