#pragma once

#include "game/level/props/Debris.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Game {

/// A barrel that blows up when shot, and kills every zombie that its blast trigger touches.
class Explosives : public Engine::Component {
public:
    static void Describe(Engine::Fields<Explosives>& fields);

    /// Only the first call counts.
    void Explode();
    bool IsExploded() const { return _isExplode; }

private:
    void Check(const Engine::Reader& reader) override;
    void EndBlast() const;

    float _explosionRadius = 0;
    float _explosionForce = 0;
    /// The blast trigger: off but for one frame.
    Engine::Ref<Engine::Collider> _collider;
    bool _isExplode = false;
    Debris::Objects _parts;
    Engine::Ref<Engine::ParticleSystem> _explosiveParticle;
};

}  // namespace Game
