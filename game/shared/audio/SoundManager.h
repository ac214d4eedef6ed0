#pragma once

#include "engine/scene/Component.h"
#include "game/shared/Instances.h"
#include "game/shared/audio/AudioEvent.h"

namespace Tarnholt::AudioVibrationSystem::Manager {

/// Plays audio events as far as the player's sound setting allows. A missing event is no mistake and does nothing.
class SoundManager : public Engine::Component {
public:
    static Engine::Ref<SoundManager> Instance() { return Game::InstanceOf<SoundManager>(); }

    void PlayAudioEvent(Engine::Ref<Engine::SceneObject> triggeringObject,
                        const Engine::Ref<Audio::AudioEvent>& audioEvent) const;
    void StopAudioEvent(Engine::Ref<Engine::SceneObject> triggeringObject,
                        const Engine::Ref<Audio::AudioEvent>& audioEvent) const;

private:
    void OnCreate() override { Game::ClaimInstance(*this, Game::Duplicate::DestroysItsObject); }
};

}  // namespace Tarnholt::AudioVibrationSystem::Manager

namespace Game {

using Tarnholt::AudioVibrationSystem::Manager::SoundManager;

// Through the sound manager, on the component's object. Without a manager the game is silent.
void PlaySound(const Engine::Component& trigger, const Engine::Ref<AudioEvent>& audioEvent);
void StopSound(const Engine::Component& trigger, const Engine::Ref<AudioEvent>& audioEvent);

}  // namespace Game
