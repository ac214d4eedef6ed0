/*
 * Binds the two camera objects to their data fields; `mainCamera` must be given, while
 * `mainCameraParent` may be left empty.
 */
#include "game/level/player/CameraController.h"

#include "engine/assets/Fields.h"

namespace Game {

void CameraController::Describe(Engine::Fields<CameraController>& fields) {
    fields.Add("mainCamera", &CameraController::mainCamera).Required();
    fields.Add("mainCameraParent", &CameraController::mainCameraParent);
}

}  // namespace Game
