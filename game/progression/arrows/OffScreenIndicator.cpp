#include "game/progression/arrows/OffScreenIndicator.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"
#include "game/progression/arrows/ArrowObjectPool.h"
#include "game/progression/arrows/Indicator.h"
#include "game/progression/arrows/Target.h"

namespace Game {
namespace {

/// From a target's feet to the point that its arrow follows.
constexpr Engine::Vec3 kBodyOffset{0, 1, 0};

struct TargetEvents {
    Engine::Event<Target&, bool> stateChanged;
};

}  // namespace

void OffScreenIndicator::Describe(Engine::Fields<OffScreenIndicator>& fields) {
    fields.Add("screenBoundOffset", &OffScreenIndicator::_screenBoundOffset);
    fields.Add("mainCamera", &OffScreenIndicator::_mainCamera).Required();
    fields.Add("_onCameraRequest", &OffScreenIndicator::_onCameraRequest);
    fields.Add("_onIndicatorStatus", &OffScreenIndicator::_onIndicatorStatus).Required();
}

Engine::Event<Target&, bool>& OffScreenIndicator::TargetStateChanged() {
    return Engine::Slot<TargetEvents>().stateChanged;
}

Engine::Vec3 OffScreenIndicator::GetScreenPosition(const Engine::Camera& camera, const Engine::Vec3& worldPosition) {
    return camera.WorldToScreenPoint(worldPosition);
}

bool OffScreenIndicator::IsTargetVisible(const Engine::Vec3& screenPosition) {
    const Engine::Vec2 size = Engine::Slot<Engine::Screen>().Size();
    return screenPosition.z > 0 && screenPosition.x > 0 && screenPosition.x < size.x && screenPosition.y > 0 &&
           screenPosition.y < size.y;
}

void OffScreenIndicator::GetArrowIndicatorPositionAndAngle(Engine::Vec3& screenPosition, float& angle,
                                                           const Engine::Vec3& screenCentre,
                                                           const Engine::Vec3& screenBounds) {
    Engine::Vec3 offset = screenPosition - screenCentre;
    // What lies behind the camera is projected mirrored.
    if (offset.z < 0) offset = -offset;
    angle = std::atan2(offset.y, offset.x);
    const Engine::Vec3 direction{std::cos(angle), std::sin(angle), 0};
    const bool meetsSide = std::abs(direction.x) * screenBounds.y >= std::abs(direction.y) * screenBounds.x;
    const int axis = meetsSide ? 0 : 1;
    screenPosition = screenCentre + direction * (screenBounds[axis] / std::abs(direction[axis]));
}

void OffScreenIndicator::OnCreate() {
    _tracking = TargetStateChanged().Connect({this, &OffScreenIndicator::HandleTargetStateChanged});
}

Engine::Bounds OffScreenIndicator::BodyBounds(Engine::SceneObject& body) {
    Engine::Bounds bounds;
    body.Visit([&](const Engine::SceneObject& part) {
        const auto mesh = part.GetComponent<Engine::MeshRenderer>();
        if (mesh && mesh->IsActiveAndEnabled()) bounds.Add(mesh->WorldBounds());
    });
    return bounds;
}

bool OffScreenIndicator::IsBodyInView(const Engine::View& view, Engine::SceneObject& body) {
    bool seen = false;
    body.Visit([&](const Engine::SceneObject& part) {
        const auto mesh = part.GetComponent<Engine::MeshRenderer>();
        seen = seen || (mesh && mesh->IsActiveAndEnabled() && view.Sees(mesh->WorldBounds()));
    });
    return seen;
}

void OffScreenIndicator::OnLateUpdate() {
    const Engine::View view = _mainCamera->CurrentView();
    for (Tracked& tracked : _targets) PointAt(tracked, view);
}

void OffScreenIndicator::PointAt(Tracked& tracked, const Engine::View& view) const {
    Target& target = *tracked.target;
    const Engine::Vec3 middle = target.Owner().Position() + kBodyOffset;
    Engine::Vec3 position = GetScreenPosition(*_mainCamera, middle);
    const Engine::Ref<Indicator> arrow = GetIndicator(target.indicator);
    if (!arrow) return;
    // Close by, the middle of a body can be beyond the edge while the rest of it fills that side of the screen: an
    // arrow there would point at what is already in sight, over its face. Its parts are looked at only when the ball
    // that held all of them when it was first seen is in view, which leaves out most targets cheaply.
    if (tracked.reach < 0) {
        const Engine::Bounds body = BodyBounds(target.Owner());
        if (!body.IsEmpty()) tracked.reach = glm::distance(body.Center(), middle) + glm::length(body.Size()) / 2;
    }
    const auto bodyInView = [&] {
        const Engine::Bounds ball{middle - tracked.reach, middle + tracked.reach};
        return tracked.reach >= 0 && view.Sees(ball) && IsBodyInView(view, target.Owner());
    };
    if (IsTargetVisible(position) || bodyInView()) return arrow->Activate(false);

    // While the layer is scaled to nothing, the arrow is placed all the same and drawn at no size: in the frame that
    // shows the layer again, it is placed anew before it is drawn.
    const Engine::Vec3 centre{Engine::Slot<Engine::Screen>().Size() / 2.0F, 0};
    float angle = 0;
    GetArrowIndicatorPositionAndAngle(position, angle, centre, centre * _screenBoundOffset);
    arrow->Owner().SetRotation(Engine::AngleAxis(glm::degrees(angle), Engine::kForward));
    arrow->Activate(true);
    arrow->SetImageColor(target.TargetColor());
    arrow->SetImageSprite(target.TargetSprite());
    arrow->SetTextRotation(Engine::kNoRotation);
    arrow->Owner().SetPosition(position);
}

void OffScreenIndicator::HandleTargetStateChanged(Target& target, bool active) {
    if (active) return _targets.push_back({&target});
    if (const Engine::Ref<Indicator> arrow = std::exchange(target.indicator, nullptr)) {
        arrow->Activate(false);
        arrow->isBound = false;
    }
    std::erase_if(_targets, [&](const Tracked& tracked) { return tracked.target == &target; });
}

void OffScreenIndicator::OnIndicatorStatus(bool status) const {
    Owner().SetLocalScale(Engine::Vec3(status ? 1 : 0));
}

Engine::Ref<Indicator> OffScreenIndicator::GetIndicator(Engine::Ref<Indicator>& indicator) {
    if (!indicator) indicator = ArrowObjectPool::Current()->GetPooledObject();
    if (indicator) indicator->isBound = true;
    return indicator;
}

}  // namespace Game
