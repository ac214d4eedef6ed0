/*
 * Keeps two descriptions of one place in step: the anchored position and the object's local
 * position. Both are measured against the span, which is the part of the parent's bounds, less the
 * margin, that lies between the anchors. MoveObject pushes the anchored position to the object,
 * FollowObject pulls a move of the object back, and the placed pair records where they last
 * agreed.
 */
#include "engine/ui/AnchoredRect.h"

#include "engine/ui/Codecs.h"
#include "engine/ui/layout/Stack.h"

namespace Engine {

void AnchoredRect::Describe(Fields<AnchoredRect>& fields) {
    fields.Add("anchor", &AnchoredRect::_anchors);
    fields.Add("pivot", &AnchoredRect::_pivot);
    fields.Add("position", &AnchoredRect::_position);
    fields.Add("size", &AnchoredRect::_size);
    fields.Add("margin", &AnchoredRect::_margin);
    fields.Add("grow", &AnchoredRect::_grow);
    fields.Add("ignoreLayout", &AnchoredRect::_ignoreLayout);
}

Vec2 AnchoredRect::AnchoredPosition() {
    // Pulled in before the stack is rebuilt, so that a move of the object is not overlooked.
    FollowObject(ParentBounds());
    if (const auto parent = Owner().Parent()) {
        if (const auto stack = parent->GetComponent<Stack>(); stack && stack->Enabled()) stack->Rebuild();
    }
    return _position;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    _position = position;
    MoveObject(ParentBounds());
}

void AnchoredRect::SetLength(int axis, float length) {
    // Over a span of 200, a length of 150 stores -50, which BoundsIn adds back to the span.
    _size[axis] = length - Span(ParentBounds()).Size()[axis];
}

Area AnchoredRect::BoundsIn(const Area& parent) const {
    // A negative delta larger than the span gives size 0, not a rectangle turned inside out.
    const Vec2 size = glm::max(Span(parent).Size() + _size, Vec2(0));
    return {-size * Pivot(), size * (1.0F - Pivot())};
}

void AnchoredRect::OnBuilt() {
    // A local position that the object already has counts as an offset on top of the anchored one.
    _position += Vec2(Owner().LocalPosition());
    MoveObject(ParentBounds());
}

Area AnchoredRect::ParentBounds() const {
    return Owner().Parent() ? BoundsOf(*Owner().Parent()) : Area{};
}

Area AnchoredRect::Span(const Area& parent) const {
    const Area inside = _margin.Shrink(parent);
    return {inside.At(_anchors.min), inside.At(_anchors.max)};
}

void AnchoredRect::FollowObject(const Area& parent) {
    const Vec2 objectAt(Owner().LocalPosition());
    // If both have changed, the anchored position wins and the object's move is dropped.
    if (objectAt == _placedObjectAt || _position != _placedPosition) return;
    // With the span's pivot point at x 100 and the object at 130, the anchored x becomes 30.
    _placedPosition = _position = objectAt - Span(parent).At(Pivot());
    _placedObjectAt = objectAt;
}

void AnchoredRect::MoveObject(const Area& parent) {
    _placedPosition = _position;
    _placedObjectAt = Span(parent).At(Pivot()) + _position;
    // Setting an equal position would still raise the shared change count and make other
    // transforms check themselves again.
    if (Vec2(Owner().LocalPosition()) != _placedObjectAt) Owner().SetLocalPosition({_placedObjectAt, 0});
}

}  // namespace Engine
