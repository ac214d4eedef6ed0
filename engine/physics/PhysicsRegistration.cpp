/*
 * Enters the component and asset types of physics in a registry, each under a text name. The name
 * is a separate string, so renaming a class does not change what it is registered as.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<Joint>("Joint");
    registry.Add<PhysicsMaterial>("PhysicsMaterial");
    registry.Add<PhysicsSettings>("PhysicsSettings");
    registry.Add<Rigidbody>("Rigidbody");
    registry.Add<SphereCollider>("SphereCollider");
}

}  // namespace Engine
