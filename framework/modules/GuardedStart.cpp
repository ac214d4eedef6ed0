/*
 * Takes a start through its checks, hands it to the derived class, and records the first result
 * that comes back. A refused start reports failure just as a finished one does, so whoever waits
 * on the result still hears of it. Only a refusal for lack of internet leads to another attempt:
 * the old report is forgotten and `Initialize` runs again from the top.
 */
#include "framework/modules/GuardedStart.h"

#include "engine/core/Clock.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace QuorvaneGames::Fenwark {

void GuardedStart::Initialize() {
    if (HasReported()) return Logger().Error("Already initialized!");
    if (_initializing) return Logger().Error("Already initializing!");
    _initializing = true;
    // Equal times make `SecondsTaken` zero until `Report` sets the end.
    _startTime = _endTime = Engine::Slot<Engine::Clock>().UtcNow();

    // Must come before `NeedsInternet`, which in `ModuleBase` reads the config without a null
    // check and relies on a missing one having been refused here.
    if (const std::string refusal = Refusal(); !refusal.empty()) return Refuse(refusal);
    if (NeedsInternet() && !InternetConnectionManager::IsOnline()) {
        Refuse("App is offline, will initialize again after being online.");
        return RestartWhenOnline();
    }
    Logger().Info(Concat(LatePrefix(), "Initializing..."));
    OnInitialize({this, &GuardedStart::Report});
}

bool GuardedStart::Ready() const {
    return HasReported() && State().Value() == InitializationResult::Initialized;
}

std::string GuardedStart::Name() const {
    return Engine::TypeName(typeid(*this));
}

QuorvaneGames::Utilities::Logger& GuardedStart::Logger() {
    // Made on first use because the flags and the name come from the derived class, which a
    // constructor of this base could not reach.
    if (!_logger) _logger = {.Flags = InitialLogFlags(), .Prefix = Name()};
    return *_logger;
}

void GuardedStart::Require(GuardedStart& needed, Engine::Action then) {
    if (!needed.Ready() && Logger().IsOn(LogFlags::Warning)) {
        Logger().Warning(
            Engine::Format("{0} is required for {1}. Will continue after {0} initialization", needed.Name(), Name()));
    }
    needed.WhenReady([then](InitializationResult) { then(); });
}

void GuardedStart::Refuse(std::string_view reason) {
    Logger().Error(reason);
    Report(InitializationResult::FailedToInitialize);
}

void GuardedStart::Report(InitializationResult result) {
    if (HasReported()) return;
    _initializing = false;
    SetState(result);
    _endTime = Engine::Slot<Engine::Clock>().UtcNow();
    LogCompletion(result);
}

void GuardedStart::RestartWhenOnline() {
    _reconnection = InternetConnectionManager::NetworkReachabilityChanged().Connect(
        [this](Engine::NetworkReachability reachability) {
            if (reachability == Engine::NetworkReachability::NotReachable) return;
            // Dropped before `Initialize`, since that may find the app offline again and store a
            // new subscription here, which a later reset would cancel.
            _reconnection = {};
            ForgetReport();
            _lateInitialized = true;
            Initialize();
        });
}

}  // namespace QuorvaneGames::Fenwark
