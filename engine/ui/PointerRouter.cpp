/*
 * Each frame, matches the current touches by finger id to the gestures that earlier frames began,
 * continues or ends those, drops the finished ones, and only then begins gestures for new touches.
 * The hit test at landing fixes which object gets the press and which the drag, and both stay
 * fixed while the finger moves. Handlers are found anew for each event, so a component that is
 * disabled in mid-gesture gets nothing more.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// In interface units: a finger that strays less still taps.
constexpr float kDragThreshold = 20;
constexpr std::size_t kUsualFingers = 10;

bool Takes(const PressHandler& handler) {
    return handler.TakesPresses();
}

bool Takes(const DragHandler& handler) {
    return handler.TakesDrags();
}

template <class Handler>
Handler* AsTaker(Component& component) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    return handler && Takes(*handler) ? handler : nullptr;
}

// Climbs from the hit object towards the root. The canvas's own components are still asked before
// the climb stops there, so a press never leaves the canvas it hit.
template <class Handler>
Ref<SceneObject> NearestTaker(const Interface::Hit& hit) {
    if (!hit.interactable) return {};
    for (Ref<SceneObject> object = hit.object; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsTaker<Handler>(*component)) return object;
        }
        if (object->GetComponent<Canvas>()) break;
    }
    return {};
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        if (Handler* handler = AsTaker<Handler>(*object->Components()[index])) {
            Guarded([&] { (handler->*method)(event); });
        }
    }
}

}  // namespace

PointerRouter::PointerRouter(const Interface& interface) : _interface(interface) {
    _gestures.reserve(kUsualFingers);
}

Ref<SceneObject> PointerRouter::PressTarget(const Interface::Hit& hit) {
    return NearestTaker<PressHandler>(hit);
}

void PointerRouter::Route() {
    const std::span<const Touch> touches = Slot<Input>().AllTouches();
    for (Gesture& gesture : _gestures) {
        const auto touch = std::ranges::find(touches, gesture.finger, &Touch::id);
        // A touch that begins under an id still in use is a new one, so the old gesture ends as if
        // its finger had vanished, without a click.
        Continue(gesture, touch != touches.end() && touch->phase != TouchPhase::Began ? &*touch : nullptr);
    }
    // Ending only marks a gesture, because the loop above is still going through the vector.
    std::erase_if(_gestures, [](const Gesture& gesture) { return gesture.over; });

    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
    }
}

void PointerRouter::Begin(const Touch& touch) {
    const Interface::Hit hit = _interface.HitTest(touch.position);
    // A hit with no taker still makes a gesture, but its events go to null objects and `Send` does
    // nothing.
    if (!hit.object) return;
    _gestures.push_back({.finger = touch.id,
                         .event = {.position = touch.position, .pressPosition = touch.position},
                         .canvas = hit.object->GetComponentInParent<Canvas>(),
                         .pressed = PressTarget(hit),
                         .dragged = NearestTaker<DragHandler>(hit)});
    Send(_gestures.back().pressed, &PressHandler::OnPointerDown, _gestures.back().event);
}

void PointerRouter::Continue(Gesture& gesture, const Touch* touch) {
    const bool interrupted = !gesture.canvas || (Slot<Application>().IsPaused() && !gesture.canvas->RunsWhilePaused());
    // The event keeps the last known position here, as there may be no touch to read one from.
    if (!touch || interrupted) return End(gesture, false);

    // The delta needs the old position, so it must come before the next line.
    gesture.event.delta = touch->position - gesture.event.position;
    gesture.event.position = touch->position;
    if (touch->phase == TouchPhase::Moved) Move(gesture);
    // A lift sends no `OnDrag`; its last movement shows only in the event of the closing calls.
    if (touch->phase == TouchPhase::Ended) End(gesture, _interface.PressTargetAt(touch->position) == gesture.pressed);
}

void PointerRouter::Move(Gesture& gesture) {
    if (!gesture.dragged) return;
    if (!gesture.dragging) {
        const Vec2 travel = gesture.event.position - gesture.event.pressPosition;
        // With a scale factor of 1.5, a drag begins at 20 * 1.5 = 30 pixels from the press.
        if (glm::length(travel) < kDragThreshold * Canvas::ScaleFactor()) return;
        gesture.dragging = true;
        // The first drag covers the whole way from the press, so the threshold is not lost from
        // the movement.
        gesture.event.delta = travel;
        // An object that takes both keeps its press while it is dragged, and can still be clicked
        // at the end. Otherwise the press is cleared here, so `End` sends it neither a second
        // `OnPointerUp` nor a click.
        if (gesture.pressed != gesture.dragged) {
            Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
        }
        Send(gesture.dragged, &DragHandler::OnBeginDrag, gesture.event);
    }
    Send(gesture.dragged, &DragHandler::OnDrag, gesture.event);
}

void PointerRouter::End(Gesture& gesture, bool clicks) {
    gesture.over = true;
    Send(gesture.pressed, &PressHandler::OnPointerUp, gesture.event);
    if (clicks) Send(gesture.pressed, &PressHandler::OnPointerClick, gesture.event);
    if (gesture.dragging) Send(gesture.dragged, &DragHandler::OnEndDrag, gesture.event);
}

}  // namespace Engine
