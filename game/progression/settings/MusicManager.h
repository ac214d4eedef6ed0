#pragma once

#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Plays the menu music from when a level is ready until the tap, and follows the music setting at any time.
class MusicManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<MusicManager>& fields);

    void OpenMusic() { PlayBackgroundMusic(_menuMusic); }
    void CloseMusic() { StopBackgroundMusic(_menuMusic); }

    /// What is playing already goes on.
    void PlayBackgroundMusic(const Engine::Ref<AudioEvent>& audioEvent);
    void StopBackgroundMusic(const Engine::Ref<AudioEvent>& audioEvent);

private:
    void OnEnable() override;
    void OnMusicUpdated(bool status) { status ? OpenMusic() : CloseMusic(); }

    Engine::Ref<AudioEvent> _menuMusic;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayClicked;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    Engine::Ref<Channels::BoolEventChannelSO> _onMusicUpdated;
};

}  // namespace Game
