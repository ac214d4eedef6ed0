#pragma once

#include <atomic>

#include "engine/core/DateTime.h"

namespace Engine {

/// Where all time comes from: `Slot<Clock>()`. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the clock was made; never goes back.
    virtual TimeSpan Monotonic() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    /// A virtual clock moves only when told to, and a frame on it waits for the background work that is due.
    virtual bool IsVirtual() const = 0;
};

/// The clock of tests and playtests: an hour of play takes as long as its frames take to compute.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime utcStart, TimeSpan localOffset = {}) : _start(utcStart), _offset(localOffset) {}

    void Advance(TimeSpan span) { _ticks += span.count(); }

    TimeSpan Monotonic() const override { return TimeSpan(_ticks); }
    DateTime UtcNow() const override { return {(_start + Monotonic()).ticks, DateTime::Kind::Utc}; }
    DateTime LocalNow() const override { return {(UtcNow() + _offset).ticks, DateTime::Kind::Local}; }
    bool IsVirtual() const override { return true; }

private:
    DateTime _start;
    TimeSpan _offset;
    std::atomic<std::int64_t> _ticks = 0;
};

}  // namespace Engine
