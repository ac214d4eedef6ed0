#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class characterMovement;

/// The one desktop body of a scene: it locks the cursor for mouse look and moves the body every physics step.
class Character : public Engine::Component {
public:
    static void Describe(Engine::Fields<Character>& fields);
    /// The first one created; a later one destroys its own object.
    static Engine::Ref<Character> instance();

    Engine::Ref<characterMovement> charaMovement;
    Engine::Ref<Engine::AudioSource> voiceOverAudioSource;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    Engine::Routine LockCursor();
};

}  // namespace Game
