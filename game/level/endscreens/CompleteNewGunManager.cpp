/*
 * Closes the win chain, either by showing the panel for a new gun or by going straight on to the
 * next level. Both ways meet in CompleteCommandAndTriggerNextLevel, which asks for the level and
 * then completes the step.
 */
#include "game/level/endscreens/CompleteNewGunManager.h"

#include "engine/assets/Fields.h"
#include "game/level/completion/WeaponProgressUIManager.h"
#include "game/level/endscreens/CompleteFailUIManager.h"

namespace Game {
namespace {

/// The panel goes when the screen has faded out.
constexpr float kCloseSeconds = 0.5F;

}  // namespace

void CompleteNewGunManager::Describe(Engine::Fields<CompleteNewGunManager>& fields) {
    fields.Add("_completeFailUIManager", &CompleteNewGunManager::_completeFailUIManager).Required();
    fields.Add("_newGunUnlockedPanel", &CompleteNewGunManager::_newGunUnlockedPanel).Required();
    fields.Add("_weaponProgressUIManager", &CompleteNewGunManager::_weaponProgressUIManager).Required();
    fields.Method("CompleteCommandAndTriggerNextLevel", &CompleteNewGunManager::CompleteCommandAndTriggerNextLevel);
}

void CompleteNewGunManager::Begin() {
    if (_weaponProgressUIManager->IsCurrentProgressCompleted()) {
        // The step is not completed on this branch: it stays open until the panel calls
        // CompleteCommandAndTriggerNextLevel.
        StartRoutine(SetPanelStatus(true, 0));
    } else {
        CompleteCommandAndTriggerNextLevel();
    }
}

void CompleteNewGunManager::CompleteCommandAndTriggerNextLevel() {
    _completeFailUIManager->NextLevel();
    CommandComplete();
}

void CompleteNewGunManager::CommandComplete() {
    // The routine waits on its own, so the step completes at once while the panel stays up for
    // another half second.
    StartRoutine(SetPanelStatus(false, kCloseSeconds));
    ChainStep::CommandComplete();
}

Engine::Routine CompleteNewGunManager::SetPanelStatus(bool status, float delay) {
    co_await Engine::Seconds(delay);
    _newGunUnlockedPanel->SetActive(status);
}

}  // namespace Game
