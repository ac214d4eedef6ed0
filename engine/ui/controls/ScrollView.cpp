/*
 * Moves the content along one axis by changing its anchored position, the offset. While a drag
 * lasts, the drag events set the offset and the late update only measures its speed; afterwards
 * the late update carries on with that speed, the wheel and the pull back into range. All of them
 * take their limits from `Range`, which is computed afresh from the current layout.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

// Rates, each second, at which a difference dies away.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
/// The share of a drag beyond the ends that the content follows.
constexpr float kGive = 0.35F;
// In interface units.
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.1F;
constexpr float kWheelStep = 140;
constexpr float kBarWidth = 8;
constexpr float kShortestBar = 60;

// The share of a difference left after this frame. Being exponential, it does not depend on the
// frame rate: two short frames leave as much as one of double length. At rate 3, about 5% is left
// after a second.
float Remaining(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::_content).Required();
    fields.Add("horizontal", &ScrollView::_horizontal);
    fields.Add("bounded", &ScrollView::_bounded);
    fields.Add("inertia", &ScrollView::_inertia);
    fields.Add("barColor", &ScrollView::_barColor);
    fields.Method("ScrollToStart", &ScrollView::ScrollToStart);
}

void ScrollView::ScrollToStart() {
    StopMovement();
    // In a vertical view the top shows at the lowest offset; in a horizontal one the left end
    // shows at the highest.
    SetOffset(_horizontal ? Range().y : Range().x);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    // The speed below is divided by this time.
    if (Time::RealDelta() <= 0) return;
    float offset = Offset();
    if (_dragging) {
        const float speed = (offset - std::exchange(_lastOffset, offset)) / Time::RealDelta();
        // Smoothed, so that one uneven frame before the lift does not decide the throw. At 60
        // frames a second, about 72% of the old velocity stays.
        _velocity = _inertia ? Lerp(speed, _velocity, Remaining(kVelocitySmoothing)) : 0;
        return;
    }

    const Vec2 range = Range();
    if (const Input& input = Slot<Input>(); input.Wheel() != 0 && !_horizontal) {
        const Interface::Hit hit = Slot<Interface>().HitTest(input.Pointer());
        // The wheel counts only if the frontmost thing under the pointer is this view or lies
        // within it.
        if (hit.object && hit.object->IsWithin(Owner())) {
            // Wheel steps stop at the ends, even when the view is not bounded.
            offset = std::clamp(offset - input.Wheel() * kWheelStep, range.x, range.y);
        }
    }

    offset += _velocity * Time::RealDelta();
    _velocity = std::abs(_velocity) < kRestingSpeed ? 0 : _velocity * Remaining(kFriction);
    if (const float inside = std::clamp(offset, range.x, range.y); _bounded && inside != offset) {
        // From 100 units outside, about 79 are left after a sixtieth of a second. The last tenth
        // of a unit is skipped, as the decay alone would never quite arrive.
        offset = std::abs(offset - inside) < kRestingDistance ? inside : Lerp(inside, offset, Remaining(kSpring));
        _velocity *= Remaining(kSpring);
    }
    SetOffset(offset);
}

void ScrollView::Modify(Look& look, const Area& bounds) const {
    look.clip = look.clip.Intersection(look.Shown().Apply(bounds));
}

void ScrollView::Draw(Painter& painter, const Look& look, const Area& bounds) const {
    if (_barColor.a <= 0 || !_content) return;
    const Vec2 range = Range();
    if (range.x == range.y) return;

    const int axis = Axis();
    const float view = bounds.Size()[axis];
    // The divisor is the content's length: a view of 400 over content of 1600 gives a bar of 100.
    // Content of 4000 would give 40, which is raised to 60.
    const float length = std::max(kShortestBar, view * view / (view + range.y - range.x));
    Area bar = _horizontal ? Area{bounds.min, bounds.min + kBarWidth} : Area{bounds.max - kBarWidth, bounds.max};
    // The range is reversed because the content moves against the bar: at the highest offset the
    // bar is at the left or bottom end.
    bar.min[axis] = bounds.min[axis] + (view - length) * InverseLerp(range.y, range.x, Offset());
    bar.max[axis] = bar.min[axis] + length;
    painter.Fill(bar, _barColor, look);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // `_lastOffset` starts here too, or the first speed measured would include movement from
    // before the drag.
    _pulledTo = _lastOffset = Offset();
    StopMovement();
    onBeginDrag.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling the view ends its drag, though the finger may go on sending events.
    if (!_dragging) return;
    const float moved = (ToLocal(event.position) - ToLocal(event.position - event.delta))[Axis()];
    // A NaN added to `_pulledTo` would stay there for the rest of the drag.
    if (std::isnan(moved)) return;
    _pulledTo += moved;
    const Vec2 range = Range();
    // Pulled 100 past an end, the content shows 35 past it. `_pulledTo` keeps the full distance,
    // so moving back retraces the same way.
    SetOffset(_bounded ? Lerp(std::clamp(_pulledTo, range.x, range.y), _pulledTo, kGive) : _pulledTo);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_dragging, false)) onEndDrag.Raise(event);
}

Vec2 ScrollView::Range() const {
    const int axis = Axis();
    const Area view = Bounds();
    const Area content = _content->BoundsIn(view);
    const Anchors& anchors = _content->GetAnchors();
    // Where the content's pivot lies in the view at offset 0. For a view from 0 to 400 and content
    // of 1000 hung from its top, this is 400, and the offsets run from 0 to 600.
    const float home = Area{view.At(anchors.min), view.At(anchors.max)}.At(_content->Pivot())[axis];
    const float lowest = view.max[axis] - content.max[axis] - home;
    const float highest = view.min[axis] - content.min[axis] - home;
    // Content that fits stays at the top, or the left.
    return lowest <= highest ? Vec2(lowest, highest) : Vec2(_horizontal ? highest : lowest);
}

float ScrollView::Offset() const {
    return _content->AnchoredPosition()[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[Axis()] = offset;
    _content->SetAnchoredPosition(position);
}

}  // namespace Engine
