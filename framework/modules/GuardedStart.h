#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "framework/logging/Logger.h"
#include "framework/start/StartResult.h"

namespace QuorvaneGames::Fenwark {

using QuorvaneGames::Utilities::Concat;
using QuorvaneGames::Utilities::LogFlags;

/// What modules, services and SDK bridges share: a start that runs once, is logged and timed, and can be refused.
/// Main thread only.
class GuardedStart : public StartResult, public virtual IStartable {
public:
    /// A start that is running or done is only logged.
    void Initialize() final;
    bool Ready() const final;
    /// It started again because the connection returned.
    bool LateInitialized() const { return _lateInitialized; }

    /// The name of its class.
    std::string Name() const;
    /// Named after its class. It takes its flags once, on first use.
    QuorvaneGames::Utilities::Logger& Logger();

protected:
    /// The start itself. It ends by calling `setResult` on the main thread, now or later; only the first call counts.
    virtual void OnInitialize(ResultCallback setResult) = 0;

    /// Runs `then` once `needed` has reported, whatever its result, after a warning when it is not ready yet.
    void Require(GuardedStart& needed, Engine::Action then);

    /// Of the last start.
    double SecondsTaken() const { return Engine::ToSeconds(_endTime - _startTime); }
    /// What the lines of a late start begin with.
    std::string_view LatePrefix() const { return _lateInitialized ? "Late" : ""; }

private:
    /// Why it must not start; empty when it may.
    virtual std::string Refusal() const { return {}; }
    virtual bool NeedsInternet() const = 0;
    virtual LogFlags InitialLogFlags() const = 0;
    virtual void LogCompletion(InitializationResult result) = 0;

    void Refuse(std::string_view reason);
    void Report(InitializationResult result);
    void RestartWhenOnline();

    std::optional<QuorvaneGames::Utilities::Logger> _logger;
    Engine::Subscription _reconnection;
    Engine::DateTime _startTime;
    Engine::DateTime _endTime;
    bool _initializing = false;
    bool _lateInitialized = false;
};

}  // namespace QuorvaneGames::Fenwark
