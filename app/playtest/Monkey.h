#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace App::Playtest {

/// Random touches, focus losses and network changes, from its own seeded numbers.
class Monkey {
public:
    Monkey(std::uint64_t seed, bool offline);

    /// `now` is the monotonic clock, in seconds.
    void Act(double now);
    /// Lifts its finger, gives the focus back and leaves the network as the playtest wants it.
    void Finish();

private:
    void Network(bool reachable) const;

    Engine::Random _random;
    bool _offline;
    double _nextAction = 0;
    std::optional<Engine::Vec2> _finger;
    Engine::Vec2 _drift{};
    double _liftAt = 0;
    std::optional<double> _focusBackAt;
};

}  // namespace App::Playtest
