/*
 * Starts and stops background music on one audio source, driven by three event channels. Opening
 * and closing both go through the checks below, whichever channel asked.
 */
#include "game/progression/settings/MusicManager.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "game/shared/settings/SettingsManager.h"

namespace Game {

void MusicManager::Describe(Engine::Fields<MusicManager>& fields) {
    fields.Add("_menuMusic", &MusicManager::_menuMusic);
    // The name in data has no leading underscore, unlike the member.
    fields.Add("audioSource", &MusicManager::_audioSource).Required();
    fields.Add("_onTapToPlayClicked", &MusicManager::_onTapToPlayClicked).Required();
    fields.Add("_onTapToPlayReadyToClick", &MusicManager::_onTapToPlayReadyToClick).Required();
    fields.Add("_onMusicUpdated", &MusicManager::_onMusicUpdated).Required();
}

void MusicManager::OnEnable() {
    Listen(_onTapToPlayReadyToClick, &MusicManager::OpenMusic);
    Listen(_onTapToPlayClicked, &MusicManager::CloseMusic);
    Listen(_onMusicUpdated, &MusicManager::OnMusicUpdated);
}

void MusicManager::PlayBackgroundMusic(const Engine::Ref<AudioEvent>& audioEvent) {
    if (!audioEvent || _audioSource->IsPlaying()) return;
    // The setting is read here even when a music update asked to play, so it must hold its new
    // value before that channel is raised. Events that are not music ignore it.
    if (audioEvent->isMusic && !SettingsManager::Instance()->Music()) return;
    audioEvent->Play(&Owner(), _audioSource);
}

void MusicManager::StopBackgroundMusic(const Engine::Ref<AudioEvent>& audioEvent) {
    // A generated event cleans up what it made for this owner; otherwise, or with no event, the
    // shared source is stopped and its clip cleared.
    if (audioEvent && audioEvent->IsGenerated()) return audioEvent->DestroyCurrentGenerated(&Owner());
    _audioSource->Stop();
    _audioSource->SetClip({});
}

}  // namespace Game
