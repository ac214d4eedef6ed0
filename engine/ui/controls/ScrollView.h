#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Engine {

class AnchoredRect;

/// Shows a child through its own rectangle, and moves that child's anchored position with drags.
/// Another `DragHandler` on its object gets the same drags.
class ScrollView : public Widget, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    const Ref<AnchoredRect>& Content() const { return _content; }
    void StopMovement() { _velocity = 0; }
    /// Shows the top, or the left end.
    void ScrollToStart();

    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onEndDrag;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void Modify(Look& look, const Area& bounds) const override;
    void Draw(Painter& painter, const Look& look, const Area& bounds) const override;
    bool Blocks(Vec2 /*local*/) const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int Axis() const { return _horizontal ? 0 : 1; }
    /// The lowest and highest anchored position at which the content leaves no gap.
    Vec2 Range() const;
    float Offset() const;
    void SetOffset(float offset);

    Ref<AnchoredRect> _content;
    bool _horizontal = false;
    bool _bounded = true;
    bool _inertia = true;
    Color _barColor = kClear;
    bool _dragging = false;
    /// Where the content would be if nothing held it back.
    float _pulledTo = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace Engine
