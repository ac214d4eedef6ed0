/*
 * Keeps coroutines going from frame to frame. Start runs a routine at once, and Suspend notes in
 * its record what it waits for. In two phases of the frame loop, Step walks the records in
 * starting order and resumes those whose wait is over. Stop marks a record but leaves it listed
 * until the sweep that ends a Step hands it back for reuse.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Pending.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Scheduler::Scheduler() : _times(Slot<FrameLoop>().times) {
    Slot<FrameLoop>().On(Phase::Routines).Subscribe({this, &Scheduler::StepWaiting});
    Slot<FrameLoop>().On(Phase::EndOfFrame).Subscribe({this, &Scheduler::StepEndOfFrame});
    Runtime::Current().Stopping.Subscribe({this, &Scheduler::StopEverything});
}

Scheduler::~Scheduler() {
    StopEverything();
}

RoutineHandle Scheduler::Start(Routine routine, const Object* host) {
    if (!routine._frame) return {};
    // The deque grows only at its end, which keeps its elements in place, so the pointers to
    // records in both lists and in the promises stay valid.
    if (_spare.empty()) _spare.push_back(&_records.emplace_back());
    RunningRoutine& running = *_started.emplace_back(_spare.back());
    _spare.pop_back();

    running.life.Begin();
    running.innermost = routine._frame;
    running.innermost.promise().running = &running;
    running.root = std::move(routine);
    running.host = host;
    running.stopRequested = false;

    // Made before the first run, which may already end the routine; the handle then watches a life
    // that is over.
    const RoutineHandle handle(running, running.life.Watch());
    Resume(running);
    return handle;
}

void Scheduler::Suspend(Routine::Frame frame, const Wait& wait) const {
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.wait = wait;
    running.waitingSince = _times.frame;
    // A wait of 0.1 seconds begun at 1.0 is over from 1.099999 on, so a clock that has summed to
    // 1.0999999 ends it.
    running.until = (wait.kind == Wait::Kind::Seconds ? _times.game : _times.real) + wait.seconds - kTimeTolerance;
    // A Delay hangs on the host's life alone and outlasts its deactivation; the other waits of a
    // hosted routine end with its activity.
    running.guard = running.host && wait.kind != Wait::Kind::Delay ? running.host->Activity() : running.host.Life();
}

void Scheduler::Stop(RunningRoutine& running) {
    running.stopRequested = true;
    running.life.End();
    // A coroutine must not be destroyed while it runs, so one that stops itself keeps its frame
    // until Resume has control again and calls Stop a second time.
    if (!running.executing) running.root = {};
}

template <class Predicate>
void Scheduler::StopIf(Predicate predicate) {
    // By index: the destructors of a routine's variables may start others.
    for (std::size_t i = 0; i < _started.size(); ++i) {
        if (!_started[i]->stopRequested && predicate(*_started[i])) Stop(*_started[i]);
    }
}

void Scheduler::StopAll(const Object& host) {
    StopIf([&](const RunningRoutine& running) { return running.host == &host; });
}

void Scheduler::EndOrphans() {
    StopIf([](const RunningRoutine& running) { return !running.executing && running.IsOrphaned(); });
}

void Scheduler::StopEverything() {
    StopIf([](const RunningRoutine&) { return true; });
}

void Scheduler::Step(bool endOfFrame) {
    // The count is taken first: routines started during the walk have just had their first run in
    // Start.
    for (std::size_t i = 0, count = _started.size(); i < count; ++i) {
        RunningRoutine& running = *_started[i];
        if (running.stopRequested) continue;
        if (running.IsOrphaned()) {
            Stop(running);
        } else if ((running.wait.kind == Wait::Kind::EndOfFrame) == endOfFrame && IsOver(running)) {
            Resume(running);
        }
    }
    // Entries leave the list only here, after the walk, so the indices used above and in StopIf do
    // not shift.
    std::erase_if(_started, [this](RunningRoutine* running) {
        if (running->stopRequested) _spare.push_back(running);
        return running->stopRequested;
    });
}

bool Scheduler::IsOver(const RunningRoutine& running) const {
    if (running.wait.kind == Wait::Kind::EndOfFrame) return true;
    // Any other wait lasts into a later frame: one of 0 seconds begun in frame 7 ends in frame 8
    // at the earliest.
    if (running.waitingSince == _times.frame) return false;
    switch (running.wait.kind) {
        case Wait::Kind::Seconds: return _times.game >= running.until;
        case Wait::Kind::RealSeconds:
        case Wait::Kind::Delay: return _times.real >= running.until;
        case Wait::Kind::Result: return running.wait.result->IsDone();
        default: return true;
    }
}

void Scheduler::Resume(RunningRoutine& running) {
    running.executing = true;
    running.innermost.resume();
    running.executing = false;

    const Routine::Frame root = running.root._frame;
    // Logged before Stop, which gives up the root and with it the promise that holds the failure.
    if (root.promise().failure) LogException(root.promise().failure);
    if (root.done() || running.stopRequested) Stop(running);
}

}  // namespace Engine
