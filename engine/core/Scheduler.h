#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

/// A started routine and what it is waiting for.
struct RunningRoutine {
    /// Its host was destroyed, or deactivated during a wait that does not outlive that.
    bool IsOrphaned() const { return host.Life().IsBound() && !guard; }

    Routine root;
    /// The innermost awaited routine: the one to resume.
    Routine::Frame innermost;
    Lifetime life;
    Ref<const Object> host;
    Handle guard;
    Wait wait;
    double until = 0;
    std::int64_t waitingSince = 0;
    bool executing = false;
    bool stopRequested = false;
};

/// Steps all routines, in the order they were started. Use it through engine/core/Routine.h.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    RoutineHandle Start(Routine routine, const Object* host);
    void Suspend(Routine::Frame frame, const Wait& wait) const;
    static void Stop(RunningRoutine& running);
    void StopAll(const Object& host);
    /// Ends the routines that have lost their hosts, while those hosts' memory is still there.
    void EndOrphans();

private:
    void StepWaiting() { Step(false); }
    void StepEndOfFrame() { Step(true); }
    void Step(bool endOfFrame);
    bool IsOver(const RunningRoutine& running) const;
    static void Resume(RunningRoutine& running);
    void StopEverything();
    template <class Predicate>
    void StopIf(Predicate predicate);

    const FrameLoop::Times& _times;
    std::deque<RunningRoutine> _records;
    std::vector<RunningRoutine*> _started;
    std::vector<RunningRoutine*> _spare;
};

}  // namespace Engine
