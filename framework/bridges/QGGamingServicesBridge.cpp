/*
 * Initializes the gaming services in a routine handed to the main thread dispatcher, then reports
 * the outcome through the callback given to OnInitialize. Once they are initialized, it subscribes
 * to the attribution event to forward a non-empty id.
 */
#include "framework/bridges/QGGamingServicesBridge.h"

#include "framework/UpperFloors.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "sdk/gaming/IGamingServices.h"

namespace QuorvaneGames::Fenwark {

void QGGamingServicesBridge::OnInitialize(ResultCallback setResult) {
    MainThreadDispatcher::Enqueue(Start(setResult));
}

Engine::Routine QGGamingServicesBridge::Start(ResultCallback setResult) {
    try {
        auto& services = Engine::Slot<Sdk::IGamingServices>();
        const Engine::Pending<> attempt = services.InitializeAsync({.environmentName = "production"});
        co_await attempt;
        // The awaited call yields no value, so the end of the wait alone does not tell success;
        // the outcome is read from State() afterwards.
        if (services.State() != Sdk::ServicesState::Initialized) {
            Logger().Error(Concat("Gaming services init result: ", services.State()));
            co_return setResult(Fenwark::InitializationResult::FailedToInitialize);
        }
        Logger().Info("Gaming services initialization completed.");
        setResult(Fenwark::InitializationResult::Initialized);
        // Captures the services by reference and runs after this routine has moved on, so the
        // slot's object has to outlive the subscription.
        UpperFloors::Instance().Connected().whenAttributionStarted([&services](const std::string& attributionId) {
            if (!attributionId.empty()) services.SetExternalUserId(attributionId);
        });
    } catch (const std::exception& error) {
        Engine::LogException(error);
        Logger().Error("Couldn't initialized.");
        setResult(Fenwark::InitializationResult::FailedToInitialize);
    }
}

}  // namespace QuorvaneGames::Fenwark
