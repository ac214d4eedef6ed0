#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Sprite;

/// A burst of sprites from its object's position: coins that fly to a counter, or confetti. It runs on game time.
class ParticleImage : public Graphic {
public:
    static void Describe(Fields<ParticleImage>& fields);

    /// Starts the burst afresh.
    void Play();
    /// Removes the particles without reporting them.
    void Stop() { _particles.clear(); }
    bool IsPlaying() const { return !_particles.empty(); }

    /// Once for each burst that runs to its end.
    Event<> onLastParticleFinished;

private:
    struct Particle {
        /// Negative until it appears.
        float age = 0;
        Vec2 velocity{0};
        float spin = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    void Draw(Painter& painter, const Look& look, const Area& bounds) const override;
    Vec2 PositionOf(const Particle& particle) const;

    Ref<Sprite> _sprite;
    // Where the particles fly; without one, they scatter and fade.
    Ref<SceneObject> _target;
    std::vector<Color> _colors;
    int _count = 16;
    float _duration = 0.4F;
    float _lifetime = 1;
    float _size = 72;
    float _speed = 900;
    float _spread = 360;
    float _gravity = 0;
    float _spin = 0;
    bool _playOnEnable = false;
    std::vector<Particle> _particles;
    Random _random;
};

}  // namespace Engine
