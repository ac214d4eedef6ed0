#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/animation/TweenState.h"
#include "engine/core/Event.h"

namespace Engine {

/// Keeps and steps all tweens: `Slot<Tweens>()`. Everyone else uses `Tween`.
class Tweens {
public:
    Tweens();

    Tween Start(const Object& target, TweenState state);
    /// Null once it is killed or its target has gone.
    TweenState* Find(std::uint32_t index, std::uint64_t serial);
    void KillAll(const Object& target);

private:
    void Advance();

    /// A deque, because a callback may start a tween while another is being stepped.
    std::deque<TweenState> _states;
    /// Oldest first.
    std::vector<std::uint32_t> _running;
    std::vector<std::uint32_t> _free;
    std::uint64_t _lastSerial = 0;
    Subscription _frames;
};

}  // namespace Engine
