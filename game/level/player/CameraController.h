#pragma once

#include "game/shared/Instances.h"

namespace Game {

/// Tells others where the player's camera is.
class CameraController : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraController>& fields);
    static Engine::Ref<CameraController> Instance() { return InstanceOf<CameraController>(); }

    /// Where the gun's rays start.
    Engine::Ref<Engine::SceneObject> mainCamera;
    Engine::Ref<Engine::SceneObject> mainCameraParent;

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::TakesOver); }
};

}  // namespace Game
