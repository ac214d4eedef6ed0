#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace Engine {

/// A rectangle that hangs in its parent's: "Rect" in data. Its object stands at its pivot.
/// Moving the object moves the anchored position, and the other way round.
class AnchoredRect : public Widget {
public:
    static void Describe(Fields<AnchoredRect>& fields);

    /// From the anchors to the pivot, in interface units.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// What it measures beyond the span of its anchors: its whole size, unless it stretches.
    void SetSizeDelta(Vec2 size) { _size = size; }
    Vec2 Size() const { return Bounds().Size(); }
    /// Sets the size delta that makes it this wide (axis 0) or high (axis 1).
    void SetLength(int axis, float length);

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors) { _anchors = anchors; }
    /// As a fraction of the rectangle. Unless one is given, it is the same fraction as the anchors' centre.
    Vec2 Pivot() const { return _pivot.value_or(_anchors.Center()); }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// Its rectangle, around its pivot, given its parent's.
    Area BoundsIn(const Area& parent) const;

private:
    friend class LayoutPass;
    friend class Stack;

    void OnBuilt() override;
    Area ParentBounds() const;
    Area Span(const Area& parent) const;
    /// Takes over a move of the object, unless the anchored position has been written since as well.
    void FollowObject(const Area& parent);
    void MoveObject(const Area& parent);

    Anchors _anchors;
    std::optional<Vec2> _pivot;
    Vec2 _position{0};
    Vec2 _size{0};
    Insets _margin;
    float _grow = 0;
    bool _ignoreLayout = false;
    // As they were when the two last agreed.
    Vec2 _placedPosition{0};
    Vec2 _placedObjectAt{0};
};

}  // namespace Engine
