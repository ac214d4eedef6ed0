/*
 * Each update gives the owner the main camera's rotation and scales it with distance: 10 units
 * away makes a scale of 2.
 */
#include "game/progression/shell/CanvasLookAtCamera.h"

#include "engine/render/Camera.h"

namespace Game {
namespace {

constexpr float kScaleForEachMetre = 0.2F;

}  // namespace

void CanvasLookAtCamera::OnUpdate() {
    const auto camera = Engine::Camera::Main();
    if (!camera) return;
    const float scaleValue = glm::distance(camera->Owner().Position(), Owner().Position()) * kScaleForEachMetre;
    Owner().SetRotation(camera->Owner().Rotation());
    Owner().SetLocalScale(Engine::Vec3(scaleValue));
}

}  // namespace Game
