/*
 * Stands between game components and audio events. The free functions look up the manager and pass
 * on the component's owner; the manager then checks the sound setting and leaves the choice of
 * source to the event. Stopping skips that check, so a loop can still be ended after sound has
 * been switched off.
 */
#include "game/shared/audio/SoundManager.h"

#include "game/shared/settings/SettingsManager.h"

namespace Tarnholt::AudioVibrationSystem::Manager {

void SoundManager::PlayAudioEvent(Engine::Ref<Engine::SceneObject> triggeringObject,
                                  const Engine::Ref<Audio::AudioEvent>& audioEvent) const {
    if (!audioEvent) return;
    const auto settings = Game::SettingsManager::Instance();
    // Events with `isSound` false pass whatever the setting, and without a settings manager
    // nothing is held back.
    if (audioEvent->isSound && settings && !settings->Sound()) return;
    audioEvent->Play(triggeringObject, nullptr);
}

void SoundManager::StopAudioEvent(Engine::Ref<Engine::SceneObject> triggeringObject,
                                  const Engine::Ref<Audio::AudioEvent>& audioEvent) const {
    if (audioEvent) audioEvent->DestroyCurrentGenerated(triggeringObject);
}

}  // namespace Tarnholt::AudioVibrationSystem::Manager

namespace Game {

void PlaySound(const Engine::Component& trigger, const Engine::Ref<AudioEvent>& audioEvent) {
    if (const auto manager = SoundManager::Instance()) manager->PlayAudioEvent(&trigger.Owner(), audioEvent);
}

void StopSound(const Engine::Component& trigger, const Engine::Ref<AudioEvent>& audioEvent) {
    if (const auto manager = SoundManager::Instance()) manager->StopAudioEvent(&trigger.Owner(), audioEvent);
}

}  // namespace Game
