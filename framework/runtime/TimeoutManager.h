#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::Fenwark::inline Managers {

/// Named real-time timeouts that several start-up steps can share. Main thread only.
class TimeoutManager final : public SingletonBehaviour<TimeoutManager> {
public:
    /// In seconds.
    static constexpr float DefaultTimeout = 10;
    /// The one window in which the remote-settings providers and the analytics back-ends must start.
    static constexpr std::string_view InitializationContext = "InitializationContext";

    /// Starts a timer. A context that exists is armed again, and its earlier timers still fire.
    static void CreateContext(std::string_view context, float timeoutIn);
    /// Calls back once when the context runs out, at once when it has. A missing one is made with `DefaultTimeout`.
    static void StartListeningForTimeout(std::string_view context, Engine::Action callback);
    /// Callbacks are compared by identity, so listen with `{this, &Class::Method}`.
    static void StopListeningForTimeout(std::string_view context, const Engine::Action& callback);

private:
    struct TimeoutContext {
        std::vector<Engine::Action> listeners;
        bool timedOut = false;
    };

    static Engine::Routine TimeoutRoutine(TimeoutContext* context, float timeoutIn);

    std::map<std::string, TimeoutContext, std::less<>> _contexts;
};

}  // namespace QuorvaneGames::Fenwark::inline Managers
