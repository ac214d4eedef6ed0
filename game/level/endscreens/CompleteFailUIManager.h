#pragma once

#include "engine/platform/Haptics.h"
#include "game/level/endscreens/EndUIABS.h"
#include "game/shared/channels/Channels.h"

namespace Game {
class LevelController;
}

namespace Tarnholt::Manager {

/// Opens the win screen or the dead screen, whichever is called for first, and leaves it exactly once.
class CompleteFailUIManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<CompleteFailUIManager>& fields);

    void NextLevel();
    void Retry();
    void ResetUI();

private:
    void OnEnable() override;
    void LevelCompleteUI() { Open(_levelCompleteUI, _completeVibration); }
    void PlayerDeadUI() { Open(_deadUIManager, _failVibration); }
    void Open(const Engine::Ref<Game::EndUIABS>& screen, Engine::HapticPreset vibration);
    /// False when the screen is being left already.
    bool BeginLeaving();

    Engine::HapticPreset _buttonVibration = Engine::HapticPreset::Selection;
    Engine::HapticPreset _completeVibration = Engine::HapticPreset::Success;
    Engine::HapticPreset _failVibration = Engine::HapticPreset::Failure;
    Engine::Ref<Game::EndUIABS> _levelCompleteUI;
    Engine::Ref<Game::EndUIABS> _deadUIManager;
    Engine::Ref<Game::LevelController> _levelController;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onLevelIndexRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onLevelComplete;
    Engine::Ref<Channels::VoidEventChannelSO> _onPlayerDead;

    Engine::Ref<Game::EndUIABS> _currentEndUI;
    bool _isClicked = false;
};

}  // namespace Tarnholt::Manager
