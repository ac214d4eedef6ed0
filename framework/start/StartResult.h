#pragma once

#include <list>
#include <mutex>
#include <optional>

#include "framework/events/Subject.h"
#include "framework/start/InitializationResult.h"

namespace QuorvaneGames::Fenwark {

using ::Utilities::Subject;

/// A one-shot start result and those who wait for it: the base of every module, service, bridge and holder.
/// Waiters run in the order they came, on the thread that reports.
class StartResult : public virtual IAsyncInitialize {
public:
    void WhenReady(ResultCallback callback) final;
    /// Waits through a failure for a later start that succeeds.
    void WhenInitialized(Engine::Action callback);
    void WhenFailedToInitialize(Engine::Action callback);

    /// `FailedToInitialize` until a start reports.
    Subject<InitializationResult>& State() { return _state; }
    const Subject<InitializationResult>& State() const { return _state; }

protected:
    bool HasReported() const { return _reported; }
    /// Stores the result and runs its waiters. Every report after the first is ignored.
    void SetState(InitializationResult result);
    /// Lets another start report.
    void ForgetReport() { _reported = false; }

private:
    struct Waiter {
        /// None waits for any result.
        std::optional<InitializationResult> wanted;
        ResultCallback callback;

        bool Accepts(InitializationResult result) const { return wanted.value_or(result) == result; }
    };

    void Await(Waiter waiter);
    std::optional<Waiter> TakeFirstWaiter(InitializationResult result);

    Subject<InitializationResult> _state{InitializationResult::FailedToInitialize};
    std::mutex _mutex;
    std::list<Waiter> _waiters;
    bool _reported = false;
};

}  // namespace QuorvaneGames::Fenwark
