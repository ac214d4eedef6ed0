#pragma once

#include "game/shared/Instances.h"
#include "game/shared/channels/Channels.h"

namespace Game {

enum class GameStatus { Pause, ReadyToPlay, Playing };

/// Knows whether the player is playing: only then do the gun and the look answer touches.
class GameFlowStatusManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameFlowStatusManager>& fields);
    static Engine::Ref<GameFlowStatusManager> Instance() { return InstanceOf<GameFlowStatusManager>(); }
    /// False without an instance.
    static bool IsPlaying();

    void ChangeStatus(GameStatus gameStatus) { _gameStatus = gameStatus; }
    GameStatus GetGameStatus() const { return _gameStatus; }

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::RemovesItself); }
    void OnEnable() override;
    void OnSettingsStatusChanged(bool opened);

    GameStatus _gameStatus = GameStatus::Pause;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayClicked;
    Engine::Ref<Channels::BoolEventChannelSO> _onSettingsStatusChanged;
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onTapToPlayPanelStatusRequest;
};

}  // namespace Game
