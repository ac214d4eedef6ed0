#pragma once

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Camera;
struct View;
}  // namespace Engine

namespace Game {

class Indicator;
class Target;

/// Points an arrow at each target that is off the screen, from the border of a rectangle around the screen's centre.
/// It knows only the targets that are enabled after it was created.
class OffScreenIndicator : public Engine::Component {
public:
    static void Describe(Engine::Fields<OffScreenIndicator>& fields);
    /// A target has been enabled or disabled.
    static Engine::Event<Target&, bool>& TargetStateChanged();

    /// In pixels, with z the depth in front of the camera.
    static Engine::Vec3 GetScreenPosition(const Engine::Camera& camera, const Engine::Vec3& worldPosition);
    static bool IsTargetVisible(const Engine::Vec3& screenPosition);
    /// Around what is drawn of the object and all below it.
    static Engine::Bounds BodyBounds(Engine::SceneObject& body);
    /// Whether the camera sees any of what is drawn of the object and all below it.
    static bool IsBodyInView(const Engine::View& view, Engine::SceneObject& body);
    /// Moves the position onto the rectangle of those half sizes, and gives its direction from the centre in radians.
    static void GetArrowIndicatorPositionAndAngle(Engine::Vec3& screenPosition, float& angle,
                                                  const Engine::Vec3& screenCentre, const Engine::Vec3& screenBounds);

private:
    void OnCreate() override;
    void OnEnable() override { Listen(_onIndicatorStatus, &OffScreenIndicator::OnIndicatorStatus); }
    void OnLateUpdate() override;
    void HandleTargetStateChanged(Target& target, bool active);
    /// Shows or hides all arrows.
    void OnIndicatorStatus(bool status) const;
    /// Binds one if there is none. Empty when the pool has run out.
    static Engine::Ref<Indicator> GetIndicator(Engine::Ref<Indicator>& indicator);
    struct Tracked {
        Engine::Ref<Target> target;
        /// From the point that the arrow follows to the furthest part of the body, taken when it is first pointed at;
        /// negative until it has a body.
        float reach = -1;
    };

    void PointAt(Tracked& tracked, const Engine::View& view) const;

    /// The rectangle's size, as a share of the screen's.
    float _screenBoundOffset = 0.55F;
    Engine::Ref<Engine::Camera> _mainCamera;
    std::vector<Tracked> _targets;
    Engine::Subscription _tracking;
    Engine::Ref<Channels::TransformReturnEventChannelSO> _onCameraRequest;
    Engine::Ref<Channels::BoolEventChannelSO> _onIndicatorStatus;
};

}  // namespace Game
