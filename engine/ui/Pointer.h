#pragma once

#include "engine/core/Math.h"

// A press goes to the nearest object, from the one under the finger upwards, with an enabled component that takes it,
// and there to every such component. So does a drag. A component implements these beside its base class.
namespace Engine {

/// Positions are in screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: the finger lifted, began to drag something else, or was taken away by a pause.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over what it had pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual bool TakesDrags() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace Engine
