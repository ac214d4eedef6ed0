#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class ParticleEffect;
class Random;
struct Emitter;

struct Particle {
    const Emitter* emitter = nullptr;
    /// In the world, or in the object's space if the emitter is local.
    Vec3 position;
    Vec3 velocity;
    /// The emitter's rotation as it left, from which it has turned by `angle` about `spinAxis`.
    Quat rotation;
    Vec3 spinAxis;
    float angle = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
    /// Emitted in this frame: it is seen once where it began, however short its life.
    bool fresh = true;
};

/// Plays a particle effect at its object, along z, on game time. Disabling it clears its particles.
class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts the effect over from where the object is now; particles that are already out live on.
    /// Does nothing while disabled.
    void Play();
    /// Emits no more; particles that are already out live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// It is emitting, or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::span<const Particle> Particles() const { return _particles; }

    Ref<ParticleEffect> effect;
    bool playOnEnable = false;

private:
    friend class ParticleSimulation;

    void OnEnable() override;
    void OnDisable() override;

    void Simulate(float seconds, Random& random);
    void EmitBetween(float from, float to, Random& random);
    void Emit(const Emitter& emitter, Random& random);

    std::vector<Particle> _particles;
    float _time = 0;
    bool _emitting = false;
};

}  // namespace Engine
