#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/Callback.h"

namespace Engine {

struct RunningRoutine;
class PendingState;

/// The result type of a coroutine that is stepped by frames. Nothing runs until it is started or awaited.
///
/// Write one as a named function that takes its arguments by value, never as a capturing lambda, and name any lambda
/// or aggregate before using it in a `co_await` expression (GCC 12 destroys such temporaries twice).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one, if any.
        struct Finish {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().continuation; }
            void await_resume() noexcept {}
        };

        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size);

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> continuation = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (const Frame old = std::exchange(_frame, std::exchange(other._frame, nullptr))) old.destroy();
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Awaiting a routine runs it as part of the awaiting one and passes its exception on.
    bool await_ready() const noexcept { return !_frame; }
    Frame await_suspend(Frame caller) noexcept {
        _frame.promise().running = caller.promise().running;
        _frame.promise().continuation = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for. Every wait but the frame's end lasts at least until the next frame.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Delay, Result };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    const PendingState* result = nullptr;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After the late updates of this frame, before destruction and drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Game time: scaled, and standing still during a pause.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Real time; unlike every other wait, it outlives the deactivation of the host.
inline Wait Delay(double seconds) {
    return {Wait::Kind::Delay, seconds};
}

/// Watches one started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;
    RoutineHandle(RunningRoutine& running, Handle life) : _running(&running), _life(life) {}

    RunningRoutine* _running = nullptr;
    Handle _life;
};

/// Runs the first step now. The routine ends when `host` is destroyed or deactivated; without a host, with the runtime.
/// An exception that escapes it goes to the exception log. Main thread only.
RoutineHandle StartRoutine(Routine routine, const Object* host = nullptr);

/// Calls `action` once, when `wait` is over: `After(Seconds(2), {this, &Door::Close}, this)`.
RoutineHandle After(Wait wait, Action action, const Object* host = nullptr);

}  // namespace Engine
