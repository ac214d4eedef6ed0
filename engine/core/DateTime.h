#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Engine {

/// A length of time in ticks of 100 ns, the unit of the stored formats. Coarser `std::chrono` durations convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Rounds to the nearest tick and saturates; not-a-number gives zero.
TimeSpan FromSeconds(double seconds);
inline double ToSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A date and a time of day, from the year 1 to 9999. Comparing ignores the kind, and adding stops at those limits.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    /// Since the midnight that began the year 1.
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime From(const Parts& parts, Kind kind = Kind::Unspecified);
    static DateTime FromUnixTime(TimeSpan sinceEpoch, Kind kind = Kind::Utc);

    Parts Split() const;
    TimeSpan UnixTime() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace Engine
