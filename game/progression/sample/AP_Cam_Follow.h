#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Follows its target after every frame's updates, a share of the way each frame: a camera that smooths the body's
/// bumps.
class AP_Cam_Follow : public Engine::Component {
public:
    static void Describe(Engine::Fields<AP_Cam_Follow>& fields);

    Engine::Ref<Engine::SceneObject> target;
    /// The share of the way covered in a second, before it is capped at the whole way.
    float rotationDamping = 15;

private:
    void OnLateUpdate() override;
};

}  // namespace Game
