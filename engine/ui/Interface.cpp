/*
 * Runs the enabled canvases as one stack. Canvases enter and leave the list themselves; it is
 * sorted by sort order when it is drawn or tested, from back to front, so drawing walks it
 * forwards and hit testing backwards. The frame loop calls the router for touches and LayOut for
 * the rectangles, in separate phases.
 */
#include "engine/ui/Interface.h"

#include <array>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetWalk.h"
#include "engine/ui/layout/LayoutPass.h"

namespace Engine {
namespace {

/// Where a rectangle is tried for a touch, along each axis, from its middle outwards.
constexpr std::array kTouchFractions{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

}  // namespace

Interface::Interface() : _layout(std::make_unique<LayoutPass>()), _router(std::make_unique<PointerRouter>(*this)) {
    Slot<Input>();
    // The subscriptions are declared after the router and the layout, so they are destroyed before
    // the objects that they call.
    _routing = Slot<FrameLoop>().On(Phase::Interface).Connect({_router.get(), &PointerRouter::Route});
    _layingOut = Slot<FrameLoop>().On(Phase::Effects).Connect({this, &Interface::LayOut});
}

// Defined here because the header only declares LayoutPass and PointerRouter, and unique_ptr needs
// the complete types to delete them.
Interface::~Interface() = default;

Interface::Hit Interface::HitTest(Vec2 point) const {
    const bool paused = Slot<Application>().IsPaused();
    SortCanvases();
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        if ((*canvas)->IsDoomed() || (paused && !(*canvas)->RunsWhilePaused())) continue;
        // The first canvas with a hit ends the search, even if that hit is not interactable: it
        // still covers those behind.
        if (const Hit hit = WidgetWalk::HitTest(**canvas, point); hit.object) return hit;
    }
    return {};
}

Ref<SceneObject> Interface::PressTargetAt(Vec2 point) const {
    return PointerRouter::PressTarget(HitTest(point));
}

std::optional<Vec2> Interface::TouchPointOf(const SceneObject& object) const {
    if (!object.IsActive()) return std::nullopt;
    const Area bounds = BoundsOf(object);
    for (const float y : kTouchFractions) {
        for (const float x : kTouchFractions) {
            const Vec2 point = PlacementOf(object).Apply(bounds.At({x, y}));
            const Hit hit = HitTest(point);
            // A miss has interactable false, so the empty object is never followed.
            if (!hit.interactable || !hit.object->IsWithin(object)) continue;
            const Ref<SceneObject> target = PointerRouter::PressTarget(hit);
            // A press may be answered by this object or one above it. If something below it would
            // take the press, such as a button inside a panel, the next point is tried.
            if (!target || object.IsWithin(*target)) return point;
        }
    }
    return std::nullopt;
}

void Interface::LayOut() {
    for (Canvas* canvas : _canvases) _layout->Run(*canvas);
}

void Interface::Draw(Painter& painter, const std::function<void()>& worldLayer) const {
    SortCanvases();
    // Needs the sorted list: with orders -1, 0 and 5, the first is drawn before the world layer
    // and the other two after it.
    const auto front = std::ranges::find_if(_canvases, [](const Canvas* canvas) { return canvas->SortOrder() >= 0; });
    for (auto canvas = _canvases.begin(); canvas != front; ++canvas) WidgetWalk::Draw(**canvas, painter);
    worldLayer();
    for (auto canvas = front; canvas != _canvases.end(); ++canvas) WidgetWalk::Draw(**canvas, painter);
}

void Interface::SortCanvases() const {
    // An insertion sort, because it is stable without allocating.
    for (auto canvas = _canvases.begin(); canvas != _canvases.end(); ++canvas) {
        const auto place =
            std::ranges::upper_bound(_canvases.begin(), canvas, (*canvas)->SortOrder(), {}, &Canvas::SortOrder);
        std::rotate(place, canvas, canvas + 1);
    }
}

}  // namespace Engine
