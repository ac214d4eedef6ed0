/*
 * Gathers what is fed between frames in `_next` and `_fingers`, and makes it readable once a
 * frame. `Latch` publishes keys, pointer and text as `_now`; `LatchFingers` then moves each finger
 * on by at most one phase and rebuilds both touch lists. Presses with the same id may queue up in
 * `_fingers`, but at most one of them is not lifted yet.
 */
#include "engine/platform/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr float kAxisUnitsPerPixel = 0.1F;
constexpr float kAxisUnitsPerNotch = 0.1F;
constexpr std::size_t kUsualFingers = 10;

/// Moves a touch that has been shown before on to its next phase.
void Advance(Touch& touch, Vec2 latest, bool lifted) {
    // A finger lifted after going from x 100 to 120 shows `Moved` with a delta of 20, then `Ended`
    // with a delta of 0.
    touch.delta = latest - touch.position;
    touch.position = latest;
    // A last move gets a frame of its own, since readers look at the position only while a touch moves.
    if (touch.delta != Vec2(0)) {
        touch.phase = TouchPhase::Moved;
    } else {
        touch.phase = lifted ? TouchPhase::Ended : TouchPhase::Resting;
    }
}

}  // namespace

Input::Input() {
    _fingers.reserve(kUsualFingers);
    _allTouches.reserve(kUsualFingers);
    _gameTouches.reserve(kUsualFingers);
    Slot<FrameLoop>().On(Phase::Input).Subscribe({this, &Input::Latch});
    Slot<Application>().PauseChanged.Subscribe({this, &Input::OnPauseChanged});
}

std::span<const Touch> Input::Touches() const {
    // The pause is asked for on reading, so one that begins in mid-frame hides the touches before
    // the next latch.
    return Slot<Application>().IsPaused() ? std::span<const Touch>() : _gameTouches;
}

float Input::Axis(std::string_view name) const {
    const auto either = [this](Key one, Key other) { return IsHeld(one) || IsHeld(other) ? 1.0F : 0.0F; };
    if (name == "Mouse X") return _now.motion.x * kAxisUnitsPerPixel;
    if (name == "Mouse Y") return _now.motion.y * kAxisUnitsPerPixel;
    if (name == "Mouse ScrollWheel") return _now.wheel * kAxisUnitsPerNotch;
    // Opposite directions cancel out: Right and A together give 1 - 1 = 0.
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    throw std::out_of_range(fmt::format("There is no input axis \"{}\".", name));
}

void Input::PressFinger(Vec2 position, int id) {
    // Lifts an earlier press of this id, so that `FindDown` has a single match.
    ReleaseFinger(id);
    _fingers.push_back({.touch = {.id = id, .position = position}, .latest = position});
    _next.pointer = position;
}

void Input::MoveFinger(Vec2 position, int id) {
    if (Finger* finger = FindDown(id)) finger->latest = _next.pointer = position;
}

void Input::ReleaseFinger(int id) {
    if (Finger* finger = FindDown(id)) finger->lifted = true;
}

void Input::Tap(Vec2 position, int id) {
    PressFinger(position, id);
    ReleaseFinger(id);
}

void Input::MovePointer(Vec2 position, Vec2 motion) {
    _next.pointer = position;
    _next.motion += motion;
}

void Input::PressKey(Key key) {
    if (!_next.held[Index(key)]) _next.pressed.set(Index(key));
    _next.typed.set(Index(key));
    _next.held.set(Index(key));
}

void Input::ReleaseKey(Key key) {
    // `pressed` is left alone, so a key tapped between two latches still counts as pressed for a
    // frame.
    _next.held.reset(Index(key));
}

void Input::ReleaseAll() {
    for (Finger& finger : _fingers) finger.lifted = true;
    _next.held.reset();
}

void Input::Latch() {
    _now = _next;
    // Held keys and the pointer's place carry over; presses, text, motion and wheel start afresh,
    // so each is reported in one frame only.
    _next = {.held = _now.held, .pointer = _now.pointer};
    LatchFingers();
}

void Input::LatchFingers() {
    std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
    _allTouches.clear();
    _gameTouches.clear();
    const bool paused = Slot<Application>().IsPaused();
    for (Finger& finger : _fingers) {
        // Older presses come first and hold back later ones of the same id: two quick taps show
        // Began, Ended, Began, Ended over four frames.
        const bool awaitsItsTurn = std::ranges::find(_allTouches, finger.touch.id, &Touch::id) != _allTouches.end();
        if (awaitsItsTurn) continue;
        // Skipped at the first showing, so a touch begins where it was pressed even if it has
        // since moved or been lifted.
        if (finger.shown) Advance(finger.touch, finger.latest, finger.lifted);
        finger.shown = true;
        finger.interrupted |= paused;
        _allTouches.push_back(finger.touch);
        if (!finger.interrupted) _gameTouches.push_back(finger.touch);
    }
}

void Input::OnPauseChanged(bool paused) {
    if (!paused) return;
    // Marked here too, since a pause may begin and end between two latches.
    for (Finger& finger : _fingers) finger.interrupted = true;
}

Input::Finger* Input::FindDown(int id) {
    const auto found =
        std::ranges::find_if(_fingers, [id](const Finger& finger) { return finger.touch.id == id && !finger.lifted; });
    // The pointer holds only until a press or a latch changes `_fingers`.
    return found == _fingers.end() ? nullptr : &*found;
}

}  // namespace Engine
