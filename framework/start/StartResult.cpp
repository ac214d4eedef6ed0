#include "framework/start/StartResult.h"

#include <algorithm>

namespace QuorvaneGames::Fenwark {

void StartResult::WhenReady(ResultCallback callback) {
    Await({std::nullopt, std::move(callback)});
}

void StartResult::WhenInitialized(Engine::Action callback) {
    Await({InitializationResult::Initialized, [callback](InitializationResult) { callback(); }});
}

void StartResult::WhenFailedToInitialize(Engine::Action callback) {
    Await({InitializationResult::FailedToInitialize, [callback](InitializationResult) { callback(); }});
}

void StartResult::SetState(InitializationResult result) {
    if (std::exchange(_reported, true)) return;
    _state.SetValue(result);
    while (const std::optional<Waiter> waiter = TakeFirstWaiter(result)) waiter->callback(result);
}

void StartResult::Await(Waiter waiter) {
    if (_reported && waiter.Accepts(_state)) return waiter.callback(_state);
    const std::scoped_lock lock(_mutex);
    _waiters.push_back(std::move(waiter));
}

std::optional<StartResult::Waiter> StartResult::TakeFirstWaiter(InitializationResult result) {
    const std::scoped_lock lock(_mutex);
    const auto first = std::ranges::find_if(_waiters, [result](const Waiter& it) { return it.Accepts(result); });
    if (first == _waiters.end()) return std::nullopt;
    Waiter taken = std::move(*first);
    _waiters.erase(first);
    return taken;
}

}  // namespace QuorvaneGames::Fenwark
