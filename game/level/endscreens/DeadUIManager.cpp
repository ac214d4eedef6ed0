/*
 * Shows the dead panel and runs its steps, all within one call.
 */
#include "game/level/endscreens/DeadUIManager.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::Manager::Lose {

void DeadUIManager::Describe(Engine::Fields<DeadUIManager>& fields) {
    fields.Add("deadPanel", &DeadUIManager::_deadPanel).Required();
    fields.Add("UICommands", &DeadUIManager::_steps).Required();
}

void DeadUIManager::InitUI() {
    _deadPanel->SetActive(true);
    // The reset must come before the start, or it would undo what the steps have begun.
    ResetSteps();
    StartSteps();
}

}  // namespace Tarnholt::Manager::Lose
