/*
 * Picks the camera to draw with and works out its projection. `Tangents` fits the field of view to
 * the screen's present shape, and both `WorldToScreenPoint` and `CurrentView` use it, so projected
 * points agree with the picture.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

constexpr float kPortraitAspect = 9.0F / 16;
constexpr float kWidestAngle = 105;
constexpr float kStraightAngle = 180;
/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-5F;

float HalfTangent(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("priority", &Camera::priority);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // The `>=` lets the later of two cameras with equal priority win.
        if (!main || camera->priority >= main->priority) main = camera;
    }
    return main;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    // Only the divisor is kept away from zero, with its sign; the returned z is the true depth.
    const float depth = std::copysign(std::max(std::abs(local.z), kLeastDepth), local.z);
    const Vec2 fromCenter = Vec2(local) / (Tangents() * depth);
    return {(fromCenter + 1.0F) * Slot<Screen>().Size() / 2.0F, local.z};
}

Vec2 Camera::Tangents() const {
    const Vec2 size = Slot<Screen>().Size();
    const float aspect = size.x / size.y;
    const float vertical = HalfTangent(fieldOfView);
    const float horizontal =
        std::max(std::min(vertical * aspect, HalfTangent(kWidestAngle)), vertical * kPortraitAspect);
    return {horizontal, horizontal / aspect};
}

View Camera::CurrentView() const {
    return View::Perspective(Owner().Position(), Owner().Rotation(), Tangents(), nearClip, farClip);
}

void Camera::Check(const Reader& reader) {
    // At 180 degrees the half angle's tangent has no finite value, and at 0 the view has no width.
    if (fieldOfView <= 0 || fieldOfView >= kStraightAngle) reader.Fail("fieldOfView must lie between 0 and 180");
    if (nearClip <= 0 || farClip <= nearClip) reader.Fail("nearClip must lie between 0 and farClip");
}

}  // namespace Engine
