#pragma once

#include <algorithm>
#include <limits>

namespace Game {

/// Health grows by `percent` of its base with every ten levels that the player has behind them.
inline int ScaledHealth(int health, float percent, int levelIndex) {
    constexpr int kLevelsPerStep = 10;
    constexpr float kPercent = 100;
    const int steps = levelIndex / kLevelsPerStep;
    if (steps <= 0) return health;
    // The percentage is remote data and the index is saved data: neither may make the sum overflow.
    constexpr double kMost = std::numeric_limits<int>::max() / 2.0;
    const double increase = std::trunc(percent / kPercent * static_cast<float>(health));
    return static_cast<int>(std::clamp(health + steps * increase, -kMost, kMost));
}

}  // namespace Game
