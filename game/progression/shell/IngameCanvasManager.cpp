/*
 * Binds the manager's fields to data, and switches its whole list of objects on or off together.
 */
#include "game/progression/shell/IngameCanvasManager.h"

#include "engine/assets/Fields.h"

namespace Game {

void IngameCanvasManager::Describe(Engine::Fields<IngameCanvasManager>& fields) {
    fields.Add("_ingameCanvasObjs", &IngameCanvasManager::_ingameCanvasObjs).Required();
    fields.Add("_setTapToPlayStatus", &IngameCanvasManager::_setTapToPlayStatus).Required();
    fields.Add("_onShopStatusRequest", &IngameCanvasManager::_onShopStatusRequest).Required();
}

// Every object gets the same status, whatever state it was in; an empty list changes nothing.
void IngameCanvasManager::SetObjectStatus(bool status) const {
    for (const auto& object : _ingameCanvasObjs) object->SetActive(status);
}

}  // namespace Game
