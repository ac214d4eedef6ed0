/*
 * Fits the root of a widget tree to the screen and keeps the list of enabled canvases that
 * Interface draws and tests for touches. The local pose is chosen to cancel whatever the parents
 * do, so that one unit in the canvas covers ScaleFactor pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"

namespace Engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortOrder", &Canvas::_sortOrder);
    fields.Add("runsWhilePaused", &Canvas::_runsWhilePaused);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Slot<Screen>().Size() / kReferenceSize;
    // The smaller ratio wins: 1080 by 2400 gives 1 and 1.25, so the factor is 1 and the bounds
    // reach 540 and 1200 from the centre.
    return std::min(ratio.x, ratio.y);
}

Area Canvas::FullBounds() {
    const Vec2 half = Slot<Screen>().Size() / (2 * ScaleFactor());
    return {-half, half};
}

void Canvas::FitToScreen() {
    const Pose above = Owner().Parent() ? Owner().Parent()->WorldPose() : Pose{};
    // The pose below divides by this scale, so a parent flattened on any axis leaves the object as
    // it stands.
    if (above.scale.x == 0 || above.scale.y == 0 || above.scale.z == 0) return;

    const Quat back = glm::inverse(above.rotation);
    const Vec3 center(Slot<Screen>().Size() / 2.0F, 0);
    const Pose wanted{back * (center - above.position) / above.scale, back, ScaleFactor() / above.scale};
    const Pose& now = Owner().LocalPose();
    // An unchanged pose is not written again, because that would mark it stale for nothing.
    if (now.position != wanted.position || now.rotation != wanted.rotation || now.scale != wanted.scale) {
        Owner().SetLocalPose(wanted);
    }
}

void Canvas::OnEnable() {
    FitToScreen();
    // Added at the end, which puts it in front of canvases with an equal sort order, since the
    // sort is stable.
    Slot<Interface>()._canvases.push_back(this);
}

void Canvas::OnDisable() {
    // The list holds plain pointers, so a canvas must leave it before it is destroyed.
    std::erase(Slot<Interface>()._canvases, this);
}

}  // namespace Engine
