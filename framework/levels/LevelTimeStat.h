#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"

namespace QuorvaneGames::GameUtilities::inline Models {

/// When a level ran and when it was paused, in UTC.
struct LevelTimeStat {
    /// In seconds, without the pauses; 0 unless both ends are known.
    double Duration() const {
        if (!StartTime || !EndTime) return 0;
        Engine::TimeSpan played = *EndTime - *StartTime;
        for (const auto& [start, end] : PauseIntervals) played -= end - start;
        return Engine::ToSeconds(played);
    }

    std::optional<Engine::DateTime> StartTime;
    std::optional<Engine::DateTime> EndTime{};
    std::vector<std::pair<Engine::DateTime, Engine::DateTime>> PauseIntervals{};
};

}  // namespace QuorvaneGames::GameUtilities::inline Models
