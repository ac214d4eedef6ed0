/*
 * Answers the engine's time queries from the operating system: a steady count since this clock was
 * made, the time in UTC, and local time derived from it. A separate function measures the calling
 * thread's processor time.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace Engine {

using std::chrono::duration_cast;

TimeSpan SystemClock::Monotonic() const {
    return duration_cast<TimeSpan>(std::chrono::steady_clock::now() - _start);
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixTime(duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

DateTime SystemClock::LocalNow() const {
    const TimeSpan now = UtcNow().UnixTime();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(now).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Shifts the same reading by the zone's offset, daylight saving included. Only the lookup uses
    // whole seconds, so fractions survive: 12:00:00.25 UTC at an offset of 3600 becomes
    // 13:00:00.25.
    return DateTime::FromUnixTime(now + std::chrono::seconds(local.tm_gmtoff), DateTime::Kind::Local);
}

std::chrono::nanoseconds ThreadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace Engine
