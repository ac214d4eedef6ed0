#include "framework/runtime/InternetConnectionManager.h"

#include <optional>

#include "framework/logging/Logging.h"

namespace QuorvaneGames::Fenwark::inline Managers {
namespace {

constexpr double kPollSeconds = 2;

struct KnownReachability {
    std::optional<Engine::NetworkReachability> value;
    Engine::Event<Engine::NetworkReachability> changed;
};

}  // namespace

Engine::NetworkReachability InternetConnectionManager::NetworkReachability() {
    auto& known = Engine::Slot<KnownReachability>().value;
    if (!known) known = Engine::Slot<Engine::Reachability>().Current();
    return *known;
}

Engine::Event<Engine::NetworkReachability>& InternetConnectionManager::NetworkReachabilityChanged() {
    return Engine::Slot<KnownReachability>().changed;
}

Engine::Routine InternetConnectionManager::Begin() {
    while (true) {
        // A subscriber that throws must not end the poll for the rest of the run.
        Engine::Guarded([this] { SetNetworkReachability(Engine::Slot<Engine::Reachability>().Current()); });
        co_await Engine::RealSeconds(kPollSeconds);
    }
}

void InternetConnectionManager::SetNetworkReachability(Engine::NetworkReachability reachability) {
    KnownReachability& known = Engine::Slot<KnownReachability>();
    if (std::exchange(known.value, reachability) == reachability) return;
    known.changed.Raise(reachability);
    QuorvaneGames::Utilities::Extensions::Debug(*this, "Internet Reachability changed to: {0}", reachability);
}

}  // namespace QuorvaneGames::Fenwark::inline Managers
