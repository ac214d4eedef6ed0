#include "framework/runtime/TimeoutManager.h"

namespace QuorvaneGames::Fenwark::inline Managers {

void TimeoutManager::CreateContext(std::string_view context, float timeoutIn) {
    TimeoutManager& manager = *Instance();
    TimeoutContext& armed = manager._contexts[std::string(context)];
    armed.timedOut = false;
    manager.StartRoutine(TimeoutRoutine(&armed, timeoutIn));
}

void TimeoutManager::StartListeningForTimeout(std::string_view context, Engine::Action callback) {
    auto& contexts = Instance()->_contexts;
    if (!contexts.contains(context)) CreateContext(context, DefaultTimeout);
    TimeoutContext& listened = contexts.find(context)->second;
    if (listened.timedOut) return callback();
    listened.listeners.push_back(std::move(callback));
}

void TimeoutManager::StopListeningForTimeout(std::string_view context, const Engine::Action& callback) {
    auto& contexts = Instance()->_contexts;
    if (const auto found = contexts.find(context); found != contexts.end())
        std::erase(found->second.listeners, callback);
}

Engine::Routine TimeoutManager::TimeoutRoutine(TimeoutContext* context, float timeoutIn) {
    co_await Engine::RealSeconds(timeoutIn);
    context->timedOut = true;
    // Each on its own: a listener that is left out would keep its start-up step waiting for ever.
    for (const Engine::Action& listener : std::exchange(context->listeners, {})) Engine::Guarded(listener);
}

}  // namespace QuorvaneGames::Fenwark::inline Managers
