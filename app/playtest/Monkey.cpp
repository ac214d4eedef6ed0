/*
 * Plays random pranks on the running game through its input, application and reachability slots.
 * Act is called repeatedly with the clock: it first carries on a drag or focus loss that is under
 * way, then draws one new prank if the pause is over. Finish belongs after the last Act, or a held
 * finger, a lost focus or a flipped network would outlast the pranks.
 */
#include "app/playtest/Monkey.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"

namespace App::Playtest {

using namespace Engine;

namespace {

/// Seconds between one prank and the next.
constexpr float kPause[] = {0.05F, 1.0F};
constexpr float kDrag[] = {0.2F, 2.0F};
constexpr float kAway[] = {0.5F, 5.0F};
/// Pixels a frame, as a share of the screen's height.
constexpr float kDragSpeed = 0.03F;

// How often each prank comes, out of one.
constexpr float kTaps = 0.6F;
// These are running totals compared with a single draw: taps get 0.6, drags 0.8 - 0.6 = 0.2, focus
// losses 0.1, and the network change the remaining 0.1.
constexpr float kDrags = 0.8F;
constexpr float kFocusLosses = 0.9F;

}  // namespace

Monkey::Monkey(std::uint64_t seed, bool offline) : _random(seed), _offline(offline) {}

void Monkey::Act(double now) {
    const Vec2 size = Slot<Screen>().Size();
    Input& input = Slot<Input>();
    if (_finger) {
        *_finger =
            glm::clamp(*_finger + _drift +
                           Vec2(_random.Range(-1.0F, 1.0F), _random.Range(-1.0F, 1.0F)) * (kDragSpeed * size.y / 2),
                       Vec2(0), size - 1.0F);
        input.MoveFinger(*_finger);
        if (now >= _liftAt) {
            input.ReleaseFinger();
            _finger.reset();
        }
    }
    if (_focusBackAt && now >= *_focusBackAt) {
        Slot<Application>().SetFocused(true);
        _focusBackAt.reset();
    }
    if (now < _nextAction) return;
    _nextAction = now + _random.Range(kPause[0], kPause[1]);

    const Vec2 point = size * Vec2(_random.Unit(), _random.Unit());
    const float prank = _random.Unit();
    if (prank < kTaps) {
        if (!_finger) input.Tap(point);
    } else if (prank < kDrags) {
        // A prank that cannot start is skipped, yet its pause is spent, because _nextAction has
        // already moved on.
        if (_finger) return;
        input.PressFinger(point);
        _finger = point;
        _drift = Vec2(_random.Range(-1.0F, 1.0F), _random.Range(-1.0F, 1.0F)) * (kDragSpeed * size.y);
        _liftAt = now + _random.Range(kDrag[0], kDrag[1]);
    } else if (prank < kFocusLosses) {
        if (_focusBackAt) return;
        // As the window does when it loses the focus.
        input.ReleaseAll();
        // Forgotten here as well, so that the next Act does not move or release a finger that the
        // input has let go.
        _finger.reset();
        Slot<Application>().SetFocused(false);
        _focusBackAt = now + _random.Range(kAway[0], kAway[1]);
    } else {
        Network(!Slot<Reachability>().IsReachable());
    }
}

void Monkey::Finish() {
    if (_finger) Slot<Input>().ReleaseFinger();
    _finger.reset();
    if (_focusBackAt) Slot<Application>().SetFocused(true);
    _focusBackAt.reset();
    Network(!_offline);
}

void Monkey::Network(bool reachable) const {
    Slot<Reachability>().Force(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable);
}

}  // namespace App::Playtest
