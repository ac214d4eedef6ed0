#pragma once

#include "game/level/props/Debris.h"
#include "game/shared/audio/AudioEvent.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class Limb;
class Zombie;

/// A stomach that bursts when the health of the `Limb` on its object is used up, and takes its zombie with it.
class ExplosionLimb : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExplosionLimb>& fields);

    /// Bursts, once, if the time has come.
    void Explode();
    /// As of its last update.
    int LimbHealth() const { return _limbHealth; }

private:
    void OnCreate() override;
    void OnUpdate() override { Explode(); }
    void Check(const Engine::Reader& reader) override;
    void EndBlast() const;

    /// Shown at the burst.
    Debris::Objects _limbs;
    /// Hidden at the burst.
    Debris::Objects _limbsSkinnedMesh;
    float _explosionRadius = 0;
    float _explosionForce = 0;
    Engine::Ref<Zombie> _zombie;
    Engine::Ref<Engine::Collider> _explosionCollider;
    Engine::Ref<Engine::ParticleSystem> _explosionParticle;
    Engine::Ref<AudioEvent> _zombieExplodeSound;
    Engine::Ref<Limb> _limb;
    int _limbHealth = 0;
    bool _exploded = false;
};

}  // namespace Game
