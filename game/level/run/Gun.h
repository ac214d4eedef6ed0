#pragma once

#include "engine/physics/Physics.h"
#include "game/shared/Instances.h"

namespace Game {

/// The gun in the player's hands, as the crosshair and the zombies see it. The weapon manager is the one.
class GunInHand : public Engine::Component {
public:
    /// The weapon manager claims it too.
    static Engine::Ref<GunInHand> Instance() { return InstanceOf<GunInHand>(); }

    /// None when there is no pool of that kind.
    virtual Engine::Ref<Engine::SceneObject> GetPooledHitText(int objectType) = 0;

    /// A shot has taken effect and its animation is on.
    bool fire = false;
    /// Of the last ray; without a collider if that hit nothing.
    Engine::RaycastHit fireRaycastHit;
};

}  // namespace Game
