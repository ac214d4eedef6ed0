#pragma once

#include "engine/core/Pending.h"
#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::Fenwark::inline Managers {

/// The one hand-over from other threads to the main thread. Any thread may post; the work runs in the order it was
/// posted, in the next frame's drain. What is posted by that work runs in the same drain. Work that throws ends its
/// drain: what is still queued behind it runs in the next frame.
class MainThreadDispatcher final : public SingletonBehaviour<MainThreadDispatcher> {
public:
    /// Load-time hook, before the first scene: the object must exist before another thread posts.
    static void Inject();

    /// An exception that escapes the action goes to the exception log, and ends the drain.
    static void Enqueue(Engine::Action action);
    /// The routine is hosted on the dispatcher.
    static void Enqueue(Engine::Routine routine);
    /// The result settles when the action has run, and takes its exception.
    static Engine::Pending<> EnqueueAsync(Engine::Action action);

private:
    void OnUpdate() override;
};

}  // namespace QuorvaneGames::Fenwark::inline Managers
