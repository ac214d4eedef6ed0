/*
 * Steps the running tweens once each time the frame loop fires its Tweens phase, then frees the
 * slots of those that are done. A handle pairs a slot's index with a serial, so a handle to a
 * slot's earlier tenant finds nothing. Stepping only marks a finished tween with serial zero; the
 * sweep that follows resets its slot and returns the index to the free list.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

Tweens::Tweens() : _frames(Slot<FrameLoop>().On(Phase::Tweens).Connect({this, &Tweens::Advance})) {}

Tween Tweens::Start(const Object& target, TweenState state) {
    if (_free.empty()) {
        _free.push_back(static_cast<std::uint32_t>(_states.size()));
        _states.emplace_back();
    }
    const std::uint32_t index = _free.back();
    _free.pop_back();
    // Counting up before use makes the first serial 1, which leaves zero free to mean killed.
    state.serial = ++_lastSerial;
    state.target = target.Life();
    _states[index] = std::move(state);
    _running.push_back(index);
    return {index, _lastSerial};
}

TweenState* Tweens::Find(std::uint32_t index, std::uint64_t serial) {
    if (index >= _states.size()) return nullptr;
    TweenState& state = _states[index];
    return state.serial == serial && state.target ? &state : nullptr;
}

void Tweens::KillAll(const Object& target) {
    for (const std::uint32_t index : _running) {
        if (_states[index].target == target.Life()) Tween(index, _states[index].serial).Kill();
    }
}

void Tweens::Advance() {
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // Those that a callback starts wait for the next frame.
    for (std::size_t place = 0, count = _running.size(); place < count; ++place) {
        // Callbacks may grow both containers: the deque keeps this reference good, while
        // `_running` can reallocate and so is walked by index.
        TweenState& state = _states[_running[place]];
        if (state.serial == 0 || !state.target || !state.playing) continue;
        Guarded([&] {
            // The serial is tested again because the step itself may have killed the tween, and a
            // killed one must not report completion.
            if (state.Advance(state.unscaled ? realDelta : delta) && state.serial != 0) state.onComplete();
        });
        // Its own callback may have restarted it.
        if (!state.playing && !state.kept) state.serial = 0;
    }

    std::erase_if(_running, [this](std::uint32_t index) {
        if (_states[index].serial != 0 && _states[index].target) return false;
        _states[index] = {};
        _free.push_back(index);
        return true;
    });
}

}  // namespace Engine
