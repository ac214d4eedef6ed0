/*
 * Emits, moves and retires the particles of enabled systems. ParticleSimulation steps those in the
 * roster that are playing; Simulate first emits what fell due, then moves the older particles,
 * then drops those whose lifetime is over. The number due is the difference between two totals of
 * EmittedBy, so a step must begin at the time where the last one ended. Particles point back at
 * their emitter in the effect, whose list must stay in place while they are out.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Roster.h"
#include "engine/render/particles/ParticleEffect.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81F;
/// The share of its speed and spin that a particle keeps when it hits the floor.
constexpr float kBounce = 0.35F;
constexpr float kFullCircle = 360;

float Pick(const Interval& interval, Random& random) {
    return random.Range(interval.min, interval.max);
}

// A height drawn evenly between cos(degrees) and 1 spreads directions evenly over that cap of the
// sphere; an evenly drawn angle would crowd them round the axis. A spread of 0 gives the axis
// itself, 180 the whole sphere. The max keeps rounding from passing a negative number to the root.
Vec3 WithinCone(const Vec3& axis, float degrees, Random& random) {
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0F);
    const float around = random.Range(0.0F, glm::two_pi<float>());
    const float across = std::sqrt(std::max(1 - along * along, 0.0F));
    return Quat(kForward, Normalized(axis)) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

/// How many particles an emitter has sent out by that time.
int EmittedBy(const Emitter& emitter, float time) {
    // The burst of count comes whole at the delay, the rest at the rate. With count 5, rate 10 and
    // delay 1 the total is 0 at 0.9, 5 at 1 and 7 at 1.25.
    if (time < emitter.delay) return 0;
    const float running = std::min(time - emitter.delay, emitter.duration.value_or(std::numeric_limits<float>::max()));
    return emitter.count + static_cast<int>(emitter.rate * running);
}

bool IsSpent(const Emitter& emitter, float time) {
    if (emitter.rate <= 0) return time >= emitter.delay;
    return emitter.duration && time >= emitter.delay + *emitter.duration;
}

void Move(Particle& particle, float seconds) {
    const Emitter& emitter = *particle.emitter;
    particle.age += seconds;
    particle.velocity.y -= kGravity * emitter.gravity * seconds;
    // An exponential, so that this loss does not depend on the length of the steps: a drag of 2
    // leaves 37 % of the speed after half a second, in one step or in ten.
    particle.velocity *= std::exp(-emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    if (emitter.floor && particle.position.y < *emitter.floor) {
        particle.position.y = *emitter.floor;
        particle.velocity *= Vec3(kBounce, -kBounce, kBounce);
        particle.spin *= kBounce;
    }
}

}  // namespace

/// Steps every system, with random numbers that are not the game's.
class ParticleSimulation {
public:
    ParticleSimulation() { Slot<FrameLoop>().On(Phase::Effects).Subscribe({this, &ParticleSimulation::Step}); }

    Random random;

private:
    void Step() {
        for (ParticleSystem* system : Roster<ParticleSystem>::All()) {
            if (system->IsPlaying()) system->Simulate(Time::Delta(), random);
        }
    }
};

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("effect", &ParticleSystem::effect).Required();
    fields.Add("playOnEnable", &ParticleSystem::playOnEnable);
    fields.Method("Play", &ParticleSystem::Play);
    fields.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled() || !effect) return;
    _emitting = true;
    _time = 0;
    // Starts before any delay, so that a burst at time 0 is due. From 0, both totals would hold it
    // and their difference would be 0.
    EmitBetween(std::numeric_limits<float>::lowest(), 0, Slot<ParticleSimulation>().random);
}

void ParticleSystem::OnEnable() {
    Slot<ParticleSimulation>();
    Roster<ParticleSystem>::Add(*this);
    if (effect) _particles.reserve(static_cast<std::size_t>(effect->maxParticles));
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Roster<ParticleSystem>::Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::Simulate(float seconds, Random& random) {
    if (_emitting && effect) EmitBetween(_time, _time + seconds, random);
    _time += seconds;
    for (Particle& particle : _particles) {
        // A particle made since the last step stays at its start with age 0, and so outlasts the
        // erasure below.
        if (!std::exchange(particle.fresh, false)) Move(particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to, Random& random) {
    _emitting = false;
    for (const Emitter& emitter : effect->emitters) {
        // Counted anew for each emitter, so earlier ones in the list take room first. What finds
        // no room is lost, not delayed: with 120 of 128 out and 20 due, 8 are made, and the next
        // step does not count the other 12 again.
        const int room = effect->maxParticles - static_cast<int>(_particles.size());
        const int due = std::min(EmittedBy(emitter, to) - EmittedBy(emitter, from), room);
        for (int made = 0; made < due; ++made) Emit(emitter, random);
        _emitting |= !IsSpent(emitter, to);
    }
}

void ParticleSystem::Emit(const Emitter& emitter, Random& random) {
    const Pose pose = emitter.local ? Pose() : Owner().WorldPose();
    const Vec3 withinBox = Vec3{random.Unit(), random.Unit(), random.Unit()} - 0.5F;
    const Vec3 direction = WithinCone(emitter.direction, emitter.spread, random);

    // Braces evaluate these from top to bottom, which fixes the order of the random draws. The
    // velocity takes the object's rotation but not its scale. A mesh starts in the emitter's
    // rotation, a quad at a random angle.
    _particles.push_back({
        .emitter = &emitter,
        .position = pose.Apply(emitter.position + emitter.box * withinBox),
        .velocity = pose.rotation * direction * Pick(emitter.speed, random),
        .rotation = pose.rotation,
        .spinAxis = random.OnUnitSphere(),
        .angle = emitter.mesh ? 0 : random.Range(0.0F, kFullCircle),
        .spin = Pick(emitter.spin, random),
        .size = Pick(emitter.size, random),
        .lifetime = Pick(emitter.lifetime, random),
        .color = emitter.colors[random.Range(0, static_cast<int>(emitter.colors.size()))],
    });
}

}  // namespace Engine
