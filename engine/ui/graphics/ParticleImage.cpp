/*
 * Runs a burst of particles whose place, size, turn and fade are all computed from their age, so
 * the path does not depend on the frame rate. Play fills the list with random launch values,
 * OnUpdate only ages and removes particles, and Draw works out the rest. An empty list means that
 * nothing is playing.
 */
#include "engine/ui/graphics/ParticleImage.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Painter.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {
namespace {

constexpr float kSlowestShare = 0.45F;
/// The rate, each second, at which the first push dies away.
constexpr float kDrag = 3.5F;
// Shares of a particle's life.
constexpr float kGrowsUntil = 0.12F;
constexpr float kHomesFrom = 0.3F;
constexpr float kFadesFrom = 0.7F;
constexpr float kSizeOnArrival = 0.7F;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleImage::Describe(Fields<ParticleImage>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &ParticleImage::_sprite);
    fields.Add("target", &ParticleImage::_target);
    fields.Add("colors", &ParticleImage::_colors);
    fields.Add("count", &ParticleImage::_count);
    fields.Add("duration", &ParticleImage::_duration);
    fields.Add("lifetime", &ParticleImage::_lifetime);
    fields.Add("size", &ParticleImage::_size);
    fields.Add("speed", &ParticleImage::_speed);
    fields.Add("spread", &ParticleImage::_spread);
    fields.Add("gravity", &ParticleImage::_gravity);
    fields.Add("spin", &ParticleImage::_spin);
    fields.Add("playOnEnable", &ParticleImage::_playOnEnable);
    fields.Method("Play", &ParticleImage::Play);
    fields.Method("Stop", &ParticleImage::Stop);
}

void ParticleImage::Play() {
    constexpr float kUpwards = 90;
    // There is always a last particle, since somebody may be waiting for it.
    const int count = std::max(_count, 1);
    _particles.clear();
    for (int index = 0; index < count; ++index) {
        // The halving makes `_spread` the full angle: 360 reaches 180 degrees to either side of
        // straight up.
        const Vec2 heading = Heading(kUpwards + _random.Range(-_spread, _spread) / 2);
        // Negative ages stagger the start: with a duration of 0.4 and 16 particles, index 4 begins
        // at -0.1 and appears a tenth of a second after the first.
        _particles.push_back({.age = -_duration * static_cast<float>(index) / static_cast<float>(count),
                              .velocity = heading * _speed * _random.Range(kSlowestShare, 1.0F),
                              .spin = _random.Range(-_spin, _spin),
                              .color = _colors.empty() ? kWhite : _colors[_particles.size() % _colors.size()]});
    }
}

void ParticleImage::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleImage::OnUpdate() {
    // Keeps the event from being raised on each idle frame, and after Stop.
    if (_particles.empty()) return;
    for (Particle& particle : _particles) particle.age += Time::Delta();
    std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= _lifetime; });
    // Raised last, so a listener may call Play and refill the list.
    if (_particles.empty()) onLastParticleFinished.Raise();
}

Vec2 ParticleImage::PositionOf(const Particle& particle) const {
    // This is the distance covered at a speed that decays exponentially. A launch at 900
    // approaches 900 / 3.5, about 257 units, and gravity is added without drag.
    const Vec2 scattered = particle.velocity * (1 - std::exp(-kDrag * particle.age)) / kDrag -
                           Vec2(0, _gravity * particle.age * particle.age / 2);
    if (!_target) return scattered;
    const float homing = InverseLerp(kHomesFrom, 1, particle.age / _lifetime);
    // Squaring makes the pull start gently: at 0.65 of its life homing is 0.5, so the particle is
    // a quarter of the way over. The target's position is read afresh each time, so a moving
    // target is still met.
    return Lerp(scattered, ToLocal(Vec2(_target->Position())), homing * homing);
}

void ParticleImage::Draw(Painter& painter, const Look& look, const Area& /*bounds*/) const {
    const Placement space = look.Shown();
    const Vec2 natural = _sprite ? _sprite->Size() : Vec2(1);
    const float scale = _size / std::max(natural.x, natural.y);
    for (const Particle& particle : _particles) {
        if (particle.age <= 0) continue;
        const float life = particle.age / _lifetime;
        const float ending = InverseLerp(kFadesFrom, 1, life);
        // At 0.85 of its life `ending` is 0.5: with a target the size is 0.85 of full, and without
        // one the size holds while the alpha is halved.
        const float swell = InverseLerp(0, kGrowsUntil, life) * (_target ? Lerp(1.0F, kSizeOnArrival, ending) : 1);
        const Vec2 half = natural * scale * swell / 2.0F;
        const Vec2 right = Heading(particle.spin * particle.age) * space.Scale().x;
        // The second axis is the first turned by a quarter, so a spinning particle is not skewed.
        const Placement own{space.Apply(PositionOf(particle)), right, {-right.y, right.x}};
        painter.DrawQuad(_sprite.Get(), scale * space.Scale().x, Painter::CornersOf({-half, half}, own),
                         Painter::CornersOf({Vec2(0), Vec2(1)}),
                         GetColor() * particle.color * kWhite.WithAlpha(_target ? 1 : 1 - ending), look);
    }
}

}  // namespace Engine
