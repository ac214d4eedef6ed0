/*
 * Converts between calendar dates, Unix time and ticks counted from the year 1. The calendar work
 * is left to std::chrono, whose days count from 1970, so kFirstDay bridges the two. From and
 * FromUnixTime both finish in operator+, which holds the result within the limits; the kind is
 * carried along and shifts no time.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr TimeSpan kUnixEpoch = chrono::sys_days() - kFirstDay;
constexpr std::int64_t kLastTick = TimeSpan(chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() - 1;

}  // namespace

TimeSpan FromSeconds(double seconds) {
    // Just below the largest 64-bit integer, so that the rounding cannot overflow.
    constexpr double kLargestTicks = 9.2e18;
    // Must come first, since a clamp lets not-a-number through.
    if (std::isnan(seconds)) return {};
    return TimeSpan(std::llround(std::clamp(seconds * TimeSpan::period::den, -kLargestTicks, kLargestTicks)));
}

DateTime DateTime::From(const Parts& parts, Kind kind) {
    // A day beyond the month's end runs on into the next month: 31 February 2023 becomes 3 March.
    const chrono::sys_days day = chrono::year(parts.year) / parts.month / parts.day;
    return DateTime{0, kind} + (day - kFirstDay + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                                chrono::seconds(parts.second) + chrono::milliseconds(parts.millisecond));
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch, Kind kind) {
    return DateTime{kUnixEpoch.count(), kind} + sinceEpoch;
}

DateTime::Parts DateTime::Split() const {
    const chrono::year_month_day date(kFirstDay + chrono::floor<chrono::days>(TimeSpan(ticks)));
    // Ticks below a millisecond are dropped, so Split followed by From can lose up to 9999 of
    // them.
    const chrono::hh_mm_ss time(chrono::floor<chrono::milliseconds>(TimeOfDay()));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

TimeSpan DateTime::UnixTime() const {
    return TimeSpan(ticks) - kUnixEpoch;
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks) % chrono::days(1);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is clamped rather than the sum, which could overflow. With 5 ticks, adding -8 is
    // cut to -5 and gives 0. This expects ticks that are within the limits already.
    return {ticks + std::clamp(span.count(), -ticks, kLastTick - ticks), kind};
}

}  // namespace Engine
