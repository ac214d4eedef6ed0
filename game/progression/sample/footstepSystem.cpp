/*
 * Plays footsteps for a body that moves over tagged ground. A physics step casts a ray down,
 * matches the ground's tag to a sample list and runs one timer against the paces that the speed
 * exceeds; when the timer reaches a pace's interval, the next sample plays. The speed is measured
 * from positions at the end of a step, for the next step to use.
 */
#include "game/progression/sample/footstepSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/progression/sample/characterMovement.h"

namespace Game {
namespace {

constexpr float kRayStartHeight = 0.2F;
constexpr float kGroundSearch = 10;
/// Running shortens the time between two steps by so much.
constexpr float kRunningStepShortening = 0.2F;
/// Steps vary in pitch by up to five hundredths either way, and start up to eight thousandths of a second in.
constexpr int kPitchSteps = 5;
constexpr float kPitchStep = 0.01F;
constexpr int kOffsetSteps = 8;
constexpr float kOffsetStep = 0.001F;

}  // namespace

void Footsteps::Describe(Engine::Fields<Footsteps>& fields) {
    fields.Add("footstepSamples", &Footsteps::footstepSamples);
    fields.Add("MaterialTag", &Footsteps::MaterialTag);
}

void compareCharacterMagnitude::Describe(Engine::Fields<compareCharacterMagnitude>& fields) {
    fields.Add("listTimeBetweenTwoStep", &compareCharacterMagnitude::listTimeBetweenTwoStep);
    fields.Add("listCharacterMangnitude", &compareCharacterMagnitude::listCharacterMangnitude);
}

void footstepSystem::Describe(Engine::Fields<footstepSystem>& fields) {
    fields.Add("SeeInspector", &footstepSystem::SeeInspector);
    fields.Add("myLayerMask", &footstepSystem::myLayerMask);
    fields.Add("rb", &footstepSystem::rb).Required();
    fields.Add("_audio", &footstepSystem::_audio).Required();
    fields.Add("listFootstepSystem", &footstepSystem::listFootstepSystem);
    fields.Add("listCompareMangnitude", &footstepSystem::listCompareMangnitude);
}

// Without a characterMovement, the ray alone decides whether there is ground, and no step is
// shortened for running.
void footstepSystem::OnStart() {
    if (const auto own = GetComponent<characterMovement>()) charMovement = own;
}

void footstepSystem::OnPhysicsStep() {
    const Engine::Vec3 position = rb->Owner().Position();
    // Reaches 9.8 below the body's position, so it also finds ground under a body in the air;
    // isOnFloor keeps that body silent.
    const auto ground =
        Engine::Physics::Raycast(position + Engine::kUp * kRayStartHeight, -Engine::kUp, kGroundSearch, myLayerMask);
    if (!ground || (charMovement && !charMovement->isOnFloor)) return;

    // The first matching entry wins. Without a match the timer keeps its value, but the velocity
    // is still measured below.
    const auto type = std::ranges::find_if(listFootstepSystem, [&](const Footsteps& steps) {
        return ground->collider->Owner().HasTag(steps.MaterialTag);
    });
    if (type != listFootstepSystem.end()) {
        currentFootstepType = static_cast<int>(type - listFootstepSystem.begin());
        const float speed = glm::length(bodyVelocity);
        const bool running = charMovement && charMovement->isRunning;
        for (const compareCharacterMagnitude& pace : listCompareMangnitude) {
            // The timer stands still while a sample plays, so the interval counts from that
            // sample's end.
            if (speed <= pace.listCharacterMangnitude || _audio->IsPlaying()) continue;
            const float interval = pace.listTimeBetweenTwoStep - (running ? kRunningStepShortening : 0);
            // The exact comparison relies on MoveTowards ending on the interval itself. An
            // interval of 0.3 becomes 0.1 when running.
            if (_Timer != interval) {
                _Timer = Engine::MoveTowards(_Timer, interval, Engine::Time::kPhysicsStep);
            } else {
                PlayNextSample();
                _Timer = 0;
            }
        }
    }

    bodyVelocity = (position - lastPos) / Engine::Time::kPhysicsStep;
    lastPos = position;
}

void footstepSystem::PlayNextSample() {
    const auto& samples = listFootstepSystem[static_cast<std::size_t>(currentFootstepType)].footstepSamples;
    if (samples.empty()) return;
    // The index is shared by all ground types, and the remainder fits it to the current list:
    // after 4, a list of three goes on at 5 % 3 = 2. It advances before the clip is tested, so an
    // empty entry costs only its own turn.
    currentSample = (currentSample + 1) % static_cast<int>(samples.size());
    const Engine::Ref<Engine::AudioClip>& clip = samples[static_cast<std::size_t>(currentSample)];
    if (!clip) return;
    _audio->SetClip(clip);
    _audio->SetPitch(1 + static_cast<float>(Engine::RandomRange(-kPitchSteps, kPitchSteps + 1)) * kPitchStep);
    _audio->SetStartOffset(static_cast<float>(Engine::RandomRange(0, kOffsetSteps + 1)) * kOffsetStep);
    _audio->Play();
}

}  // namespace Game
