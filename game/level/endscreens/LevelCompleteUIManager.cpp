/*
 * Resets the win screen's steps straight away, then waits, shows the panel and starts them.
 */
#include "game/level/endscreens/LevelCompleteUIManager.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::Manager::Complete {

void LevelCompleteUIManager::Describe(Engine::Fields<LevelCompleteUIManager>& fields) {
    fields.Add("_waitBeforeWinPanelOpenInSec", &LevelCompleteUIManager::_waitBeforeWinPanelOpenInSec);
    fields.Add("UICompletedCommands", &LevelCompleteUIManager::_steps).Required();
    fields.Add("_resetOnlyCommands", &LevelCompleteUIManager::_resetOnlyCommands);
    fields.Add("_winPanel", &LevelCompleteUIManager::_winPanel).Required();
}

void LevelCompleteUIManager::InitUI() {
    ResetSteps();
    // These are not in the screen's own step list, so they need a reset of their own. It happens
    // before the wait, so the panel does not appear with the last win's state.
    for (const auto& step : _resetOnlyCommands) step->ResetUI();
    StartRoutine(WaitAndActivateWinPanel());
}

Engine::Routine LevelCompleteUIManager::WaitAndActivateWinPanel() {
    co_await Engine::Delay(_waitBeforeWinPanelOpenInSec);
    _winPanel->SetActive(true);
    StartSteps();
}

}  // namespace Tarnholt::Manager::Complete
