#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Routine.h"

namespace Engine {

/// The part of a pending result that does not depend on its type.
class PendingState {
public:
    bool IsDone() const { return _done.load(std::memory_order_acquire); }

protected:
    /// True for the one caller that may write the outcome.
    bool Claim() { return !_claimed.exchange(true); }
    void Publish() { _done.store(true, std::memory_order_release); }

private:
    std::atomic<bool> _claimed = false;
    std::atomic<bool> _done = false;
};

/// A result that comes later. Copies share it; any thread may settle it, and only the first outcome counts.
/// `co_await` gives the value or throws the failure, on the main thread, and does not wait for one that is done.
template <class T = void>
class Pending {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    void Resolve(Stored value = {}) const { _state->Settle(std::move(value), nullptr); }
    void Fail(std::exception_ptr failure) const { _state->Settle(std::nullopt, std::move(failure)); }

    bool IsDone() const { return _state->IsDone(); }
    bool HasFailed() const { return IsDone() && _state->failure; }

    /// Throws the failure, if that is how it ended.
    T Get() const {
        if (!IsDone()) throw std::logic_error("A pending result was read before it was done.");
        if (_state->failure) std::rethrow_exception(_state->failure);
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    /// Calls back on the main thread when done, whatever the outcome; at once if it already is. Main thread only.
    void Then(Callback<void(const Pending&)> callback) const { StartRoutine(Notify(*this, std::move(callback))); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const { Wait{Wait::Kind::Result, 0, _state.get()}.await_suspend(frame); }
    T await_resume() const { return Get(); }

private:
    struct State : PendingState {
        void Settle(std::optional<Stored> outcome, std::exception_ptr error) {
            if (!Claim()) return;
            value = std::move(outcome);
            failure = std::move(error);
            Publish();
        }
        std::optional<Stored> value;
        std::exception_ptr failure;
    };

    static Routine Notify(Pending pending, Callback<void(const Pending&)> callback) {
        const Wait done{Wait::Kind::Result, 0, pending._state.get()};
        if (!pending.IsDone()) co_await done;
        callback(pending);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
