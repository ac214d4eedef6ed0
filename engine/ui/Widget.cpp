/*
 * Works out where an interface object lies: its rectangle comes from its ancestors up to the
 * nearest canvas, its placement on the screen from its world pose.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Area Widget::Bounds() const {
    return BoundsOf(Owner());
}

Area Widget::ScreenBounds() const {
    return PlacementOf(Owner()).Apply(Bounds());
}

Vec2 Widget::ToLocal(Vec2 screenPoint) const {
    return PlacementOf(Owner()).Inverse(screenPoint);
}

Area BoundsOf(const SceneObject& object) {
    // A canvas ends the climb, even one nested in another.
    if (object.GetComponent<Canvas>()) return Canvas::FullBounds();
    const Area parent = object.Parent() ? BoundsOf(*object.Parent()) : Area{};
    const auto rect = object.GetComponent<AnchoredRect>();
    return rect ? rect->BoundsIn(parent) : parent;
}

Placement PlacementOf(const SceneObject& object) {
    const Pose& pose = object.WorldPose();
    // The origin and the two scaled axes: a quarter turn about z with scale 2 gives the axes (0,
    // 2) and (-2, 0).
    return {Vec2(pose.position), Vec2(pose.rotation * kRight) * pose.scale.x, Vec2(pose.rotation * kUp) * pose.scale.y};
}

}  // namespace Engine
