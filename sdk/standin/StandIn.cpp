#include "sdk/standin/StandIn.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Secret.h"
#include "engine/core/Worker.h"
#include "engine/platform/Reachability.h"
#include "sdk/standin/Journal.h"
#include "sdk/standin/Settings.h"

namespace Sdk {
void StandIn::Record(std::string_view call, Engine::ValueMap arguments) const {
    Engine::Slot<Journal>().Write({_name, std::string(call), std::move(arguments)});
}

Engine::Value StandIn::Masked(std::string_view secret) {
    return secret.empty() ? "" : Engine::kMaskedSecret;
}

bool StandIn::Fails(std::string_view call) const {
    return IsListed(Keys<StandInKeys>().fail, call);
}

bool StandIn::IsOnline() {
    return Engine::Slot<Engine::Reachability>().IsReachable();
}

void StandIn::Answer(std::string_view call, Engine::Callback<void(bool)> answer) const {
    // Read once per call, so a later override does not alter an answer already on its way. Silence
    // is tested before failure and wins when a call is listed under both.
    const auto keys = Keys<StandInKeys>();
    if (IsListed(keys.silent, call)) return;
    const auto own = keys.delays.find(call);
    // With delay 0.05 and a delays entry of 2 for "Fetch", Fetch answers after 2 seconds and other
    // calls after 0.05.
    const double delay = own != keys.delays.end() ? own->second : keys.delay;
    Engine::Slot<Engine::Worker>().After(delay,
                                         [answer, succeeded = !IsListed(keys.fail, call)] { answer(succeeded); });
}

Engine::Pending<> StandIn::Task(std::string_view call, Engine::Action onSuccess) const {
    const Engine::Pending<> task;
    // The message text is built now, because the view of the call's name may not outlive this
    // function.
    Answer(call, [task, onSuccess, what = Place(call)](bool succeeded) {
        try {
            // Thrown so that a set failure and an exception from onSuccess reach the task through
            // the same handler.
            if (!succeeded) throw SdkError(what + " is set to fail");
            onSuccess();
            task.Resolve();
        } catch (...) {
            task.Fail(std::current_exception());
        }
    });
    return task;
}

std::string StandIn::Place(std::string_view key) const {
    return "sdk.json: " + _name + "." + std::string(key);
}

bool StandIn::IsListed(const std::vector<std::string>& calls, std::string_view call) {
    return std::ranges::any_of(calls, [call](const std::string& listed) { return listed == call || listed == "*"; });
}

}  // namespace Sdk
