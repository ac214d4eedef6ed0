/*
 * Binds the inherited step list to its asset field; the order of that list is the order of the
 * flow.
 */
#include "game/level/completion/CompleteFlowManager.h"

#include "engine/assets/Fields.h"

namespace Game {

void CompleteFlowManager::Describe(Engine::Fields<CompleteFlowManager>& fields) {
    fields.Add("EndGameFlowCommands", &CompleteFlowManager::_steps).Required();
    fields.Add("_onStartCompleteFlow", &CompleteFlowManager::_onStartCompleteFlow).Required();
}

}  // namespace Game
