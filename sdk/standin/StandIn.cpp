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
namespace {

constexpr double kDefaultDelaySeconds = 0.05;

}  // namespace

void StandIn::Record(std::string_view call, Engine::ValueMap arguments) const {
    Engine::Slot<Journal>().Write({_name, std::string(call), std::move(arguments)});
}

Engine::Value StandIn::Masked(std::string_view secret) {
    return secret.empty() ? "" : Engine::kMaskedSecret;
}

bool StandIn::Fails(std::string_view call) const {
    return IsListed("fail", call);
}

bool StandIn::IsOnline() {
    return Engine::Slot<Engine::Reachability>().IsReachable();
}

void StandIn::Answer(std::string_view call, Engine::Callback<void(bool)> answer) const {
    if (IsListed("silent", call)) return;
    const auto delays = Setting<std::map<std::string, double, std::less<>>>("delays");
    const auto own = delays.find(call);
    const double delay = own != delays.end() ? own->second : Setting("delay", kDefaultDelaySeconds);
    Engine::Slot<Engine::Worker>().After(delay, [answer, succeeded = !Fails(call)] { answer(succeeded); });
}

Engine::Pending<> StandIn::Task(std::string_view call, Engine::Action onSuccess) const {
    const Engine::Pending<> task;
    Answer(call, [task, onSuccess, what = Place(call)](bool succeeded) {
        try {
            if (!succeeded) throw SdkError(what + " is set to fail");
            onSuccess();
            task.Resolve();
        } catch (...) {
            task.Fail(std::current_exception());
        }
    });
    return task;
}

Engine::Value StandIn::RawSetting(std::string_view key) const {
    return Engine::Slot<Settings>().Get(_name, key);
}

std::string StandIn::Place(std::string_view key) const {
    return "sdk.json: " + _name + "." + std::string(key);
}

bool StandIn::IsListed(std::string_view list, std::string_view call) const {
    return std::ranges::any_of(Setting<std::vector<std::string>>(list),
                               [call](const std::string& listed) { return listed == call || listed == "*"; });
}

}  // namespace Sdk
