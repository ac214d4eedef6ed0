#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ProjectSettings.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace Engine

namespace Game {

class characterMovement;

/// The steps heard on the ground tagged so.
struct Footsteps {
    static void Describe(Engine::Fields<Footsteps>& fields);

    std::vector<Engine::Ref<Engine::AudioClip>> footstepSamples;
    std::string MaterialTag;
};

/// Above this speed, a step is heard every so many seconds.
struct compareCharacterMagnitude {
    static void Describe(Engine::Fields<compareCharacterMagnitude>& fields);

    float listTimeBetweenTwoStep = 0.3F;
    float listCharacterMangnitude = 0.4F;
};

/// Plays a body's footsteps, in the sound of the ground under it and at the pace of its speed.
class footstepSystem : public Engine::Component {
public:
    static void Describe(Engine::Fields<footstepSystem>& fields);

    bool SeeInspector = true;
    Engine::LayerMask myLayerMask;
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<Engine::AudioSource> _audio;
    std::vector<Footsteps> listFootstepSystem;
    /// In order; every one that the speed exceeds counts the time between two steps.
    std::vector<compareCharacterMagnitude> listCompareMangnitude;
    float _Timer = 0;
    Engine::Vec3 lastPos{0};
    /// Measured from the body's positions, so it is what the player sees rather than what physics reports.
    Engine::Vec3 bodyVelocity{0};
    int currentFootstepType = 0;
    int currentSample = 0;
    Engine::Ref<characterMovement> charMovement;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void PlayNextSample();
};

}  // namespace Game
