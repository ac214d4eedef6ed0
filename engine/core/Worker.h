#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

namespace Engine {

/// The runtime's background thread: `Slot<Worker>()`.
///
/// Jobs are handed over at the start of the first frame in which they are due, in the order of their times. On a
/// virtual clock that frame waits for them, so that runs repeat.
class Worker {
public:
    ~Worker() { Join(); }

    /// Runs `job` on the worker thread after so much real time. Any thread may call it.
    void After(double seconds, Action job);
    /// Lets frames on a virtual clock run beside the jobs, as they do on a real one: for tests that look for races.
    void SetFramesWait(bool wait) { _framesWait = wait; }

    void ReleaseDueJobs();
    /// Lets the running job finish, drops the others and takes no more.
    void Join();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::multimap<TimeSpan, Action> _scheduled;
    std::deque<Action> _due;
    bool _busy = false;
    bool _stopped = false;
    bool _framesWait = true;
    std::thread _thread;
};

}  // namespace Engine
