/*
 * Binds the manager's two channels to data: one it listens to, and one on which it raises the
 * opposite value.
 */
#include "game/progression/shell/GlobalCanvasManager.h"

#include "engine/assets/Fields.h"

namespace Game {

void GlobalCanvasManager::Describe(Engine::Fields<GlobalCanvasManager>& fields) {
    fields.Add("_onShopPanelStatus", &GlobalCanvasManager::_onShopPanelStatus).Required();
    fields.Add("_setTapToPlayStatus", &GlobalCanvasManager::_setTapToPlayStatus).Required();
}

}  // namespace Game
