/*
 * Ties coroutines to the runtime's slots: frames come from `RoutineMemory`, and a wait hands the
 * suspended frame to the `Scheduler`, which also starts and stops routines.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineMemory.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace Engine {

namespace {

Routine CallAfter(Wait wait, Action action) {
    // `wait` and `action` are parameters held by value in the frame, so they outlast the caller of
    // `After`.
    co_await wait;
    action();
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Slot<RoutineMemory>().Allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    Slot<RoutineMemory>().Free(memory, size);
}

void Wait::await_suspend(Routine::Frame frame) const {
    Slot<Scheduler>().Suspend(frame, *this);
}

bool RoutineHandle::IsRunning() const {
    // `_life` is tested before `_running` is followed, because the pointer alone does not tell
    // whether the routine still exists. One that is executing counts as running even when
    // orphaned.
    return _life && (_running->executing || !_running->IsOrphaned());
}

void RoutineHandle::Stop() const {
    if (_life) Scheduler::Stop(*_running);
}

RoutineHandle StartRoutine(Routine routine, const Object* host) {
    return Slot<Scheduler>().Start(std::move(routine), host);
}

RoutineHandle After(Wait wait, Action action, const Object* host) {
    return StartRoutine(CallAfter(wait, std::move(action)), host);
}

}  // namespace Engine
