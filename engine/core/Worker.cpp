/*
 * Passes timed jobs from any thread to one background thread. After files them by due time,
 * ReleaseDueJobs moves the due ones to a queue, and Work runs them one at a time. The mutex guards
 * both containers and the flags `_busy` and `_stopped`.
 */
#include "engine/core/Worker.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Worker::After(double seconds, Action job) {
    const TimeSpan due = FromSeconds(ToSeconds(Slot<Clock>().Monotonic()) + seconds);
    const std::scoped_lock lock(_mutex);
    if (!_stopped) _scheduled.emplace(due, std::move(job));
}

void Worker::ReleaseDueJobs() {
    const Clock& clock = Slot<Clock>();
    std::unique_lock lock(_mutex);
    // Includes jobs due exactly now; jobs with equal times keep the order in which they were
    // added.
    const auto firstLater = _scheduled.upper_bound(clock.Monotonic());
    if (_stopped || firstLater == _scheduled.begin()) return;

    for (auto job = _scheduled.begin(); job != firstLater; ++job) _due.push_back(std::move(job->second));
    _scheduled.erase(_scheduled.begin(), firstLater);
    if (!_thread.joinable()) _thread = std::thread(&Worker::Work, this);
    _changed.notify_all();
    if (_framesWait && clock.IsVirtual()) _changed.wait(lock, [this] { return _due.empty() && !_busy; });
}

void Worker::Join() {
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
    // No lock is needed: the thread has ended, and `_stopped` keeps After from adding more.
    _due.clear();
    _scheduled.clear();
}

void Worker::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopped || !_due.empty(); });
        if (_stopped) return;
        Action job = std::move(_due.front());
        _due.pop_front();
        // Set under the same lock as the removal, so a waiting frame never finds the queue empty
        // while a job is still to run.
        _busy = true;

        lock.unlock();
        // The job is run and destroyed without the lock, so it and whatever it captured may call
        // After.
        Guarded(std::exchange(job, nullptr));
        lock.lock();

        _busy = false;
        // The worker and a waiting frame share this condition, so all waiters are woken and each
        // checks its own.
        _changed.notify_all();
    }
}

}  // namespace Engine
