#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Keeps a label in the world square to the camera, and at one size on the screen.
class CanvasLookAtCamera : public Engine::Component {
private:
    void OnUpdate() override;
};

}  // namespace Game
