#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace Engine {

/// The machine's clocks and time zone.
class SystemClock final : public Clock {
public:
    TimeSpan Monotonic() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The processor time that the calling thread has used. Unlike the monotonic clock it stands still while the thread
/// waits for the processor, so that a timing taken on a busy machine is still that of the work.
std::chrono::nanoseconds ThreadProcessorTime();

}  // namespace Engine
