#include "framework/runtime/MainThreadDispatcher.h"

#include <queue>

namespace QuorvaneGames::Fenwark::inline Managers {
namespace {

struct ExecutionQueue {
    /// Held for a whole drain, which is what keeps other threads' posts for the next frame.
    std::recursive_mutex mutex;
    std::queue<Engine::Action> entries;
};

}  // namespace

void MainThreadDispatcher::Inject() {
    Instance();
}

void MainThreadDispatcher::Enqueue(Engine::Action action) {
    ExecutionQueue& queue = Engine::Slot<ExecutionQueue>();
    const std::scoped_lock lock(queue.mutex);
    queue.entries.push(std::move(action));
}

void MainThreadDispatcher::Enqueue(Engine::Routine routine) {
    Enqueue(
        [held = std::make_shared<Engine::Routine>(std::move(routine))] { Instance()->StartRoutine(std::move(*held)); });
}

Engine::Pending<> MainThreadDispatcher::EnqueueAsync(Engine::Action action) {
    const Engine::Pending<> task;
    Enqueue([task, action] {
        try {
            action();
            task.Resolve();
        } catch (...) {
            task.Fail(std::current_exception());
        }
    });
    return task;
}

void MainThreadDispatcher::OnUpdate() {
    ExecutionQueue& queue = Engine::Slot<ExecutionQueue>();
    const std::scoped_lock lock(queue.mutex);
    while (!queue.entries.empty()) {
        const Engine::Action entry = std::move(queue.entries.front());
        queue.entries.pop();
        // An exception ends the drain, and goes to the exception log once the lock is released. What is still queued
        // waits for the next frame.
        entry();
    }
}

}  // namespace QuorvaneGames::Fenwark::inline Managers
