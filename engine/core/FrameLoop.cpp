/*
 * Plays one frame: advances the times from the clock, then raises the phases in their declared
 * order. The two physics phases repeat for as many fixed steps as the gathered game time covers.
 * `times` and `_unsteppedTime` carry over to the next frame.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"

namespace Engine {

namespace {

/// A frame that took longer counts as this long, so that a stall does not make the game jump.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

void FrameLoop::RunFrame() {
    AdvanceTime();
    if (auto* worker = Runtime::Current().Find<Worker>()) worker->ReleaseDueJobs();

    const auto runPhases = [this](Phase first, Phase last) {
        for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
            Run(static_cast<Phase>(phase));
    };
    runPhases(Phase::Platform, Phase::Start);
    // What is left below one step waits for the next frame: with steps of 0.02 s, 0.05 s runs two
    // and keeps 0.01 s.
    while (_unsteppedTime >= Time::kPhysicsStep) {
        _unsteppedTime -= Time::kPhysicsStep;
        runPhases(Phase::BeforePhysicsStep, Phase::PhysicsStep);
    }
    runPhases(Phase::AfterPhysics, Phase::Draw);
}

void StepFrame(VirtualClock& clock, TimeSpan span) {
    clock.Advance(span);
    Slot<FrameLoop>().RunFrame();
}

TimeSpan FrameLoop::FramePeriod() const {
    return FromSeconds(1.0 / times.targetFrameRate);
}

void FrameLoop::AdvanceTime() {
    const double now = ToSeconds(Slot<Clock>().Monotonic());
    const double elapsed = std::min(now - times.real, kLongestFrame);
    const double scaled = times.frozen ? 0 : elapsed * times.scale;
    ++times.frame;
    // Takes the whole reading, not the capped `elapsed`, so the rest of a stall is not paid out
    // over the following frames.
    times.real = now;
    times.realDelta = static_cast<float>(elapsed);
    times.delta = static_cast<float>(scaled);
    times.game += scaled;
    _unsteppedTime += scaled;
}

void FrameLoop::Run(Phase phase) {
    Guarded([&] { On(phase).Raise(); });
}

}  // namespace Engine
