/*
 * Keeps the one status that says whether play is on, and changes it as channel events arrive. A
 * panel that is ready to click gives ReadyToPlay, the tap gives Playing, and opened settings give
 * Pause.
 */
#include "game/level/run/GameFlowStatusManager.h"

#include "engine/assets/Fields.h"

namespace Game {

void GameFlowStatusManager::Describe(Engine::Fields<GameFlowStatusManager>& fields) {
    using Self = GameFlowStatusManager;
    fields.Add("_onTapToPlayReadyToClick", &Self::_onTapToPlayReadyToClick).Required();
    fields.Add("_onTapToPlayClicked", &Self::_onTapToPlayClicked).Required();
    fields.Add("_onSettingsStatusChanged", &Self::_onSettingsStatusChanged).Required();
    fields.Add("_onTapToPlayPanelStatusRequest", &Self::_onTapToPlayPanelStatusRequest).Required();
}

bool GameFlowStatusManager::IsPlaying() {
    const auto instance = Instance();
    return instance && instance->_gameStatus == GameStatus::Playing;
}

void GameFlowStatusManager::OnEnable() {
    Listen(_onTapToPlayReadyToClick, [this] { ChangeStatus(GameStatus::ReadyToPlay); });
    Listen(_onTapToPlayClicked, [this] { ChangeStatus(GameStatus::Playing); });
    Listen(_onSettingsStatusChanged, &GameFlowStatusManager::OnSettingsStatusChanged);
}

void GameFlowStatusManager::OnSettingsStatusChanged(bool opened) {
    if (opened) return ChangeStatus(GameStatus::Pause);
    // The status from before the pause is not stored, so the panel's state decides. If it is still
    // shown, closing the settings leads back to ReadyToPlay, and play does not begin without a
    // tap.
    ChangeStatus(_onTapToPlayPanelStatusRequest->RaiseEvent() ? GameStatus::ReadyToPlay : GameStatus::Playing);
}

}  // namespace Game
