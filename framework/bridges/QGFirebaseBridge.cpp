/*
 * Starts Firebase in a routine and reports the outcome through the callback that OnInitialize
 * received. The dependency check comes first; the default app is taken and Initialized reported
 * only when its status is Available. After that the bridge waits for an attribution id to pass on
 * to the crash reporter.
 */
#include "framework/bridges/QGFirebaseBridge.h"

#include "engine/core/Log.h"
#include "framework/UpperFloors.h"
#include "sdk/firebase/IFirebase.h"

namespace QuorvaneGames::Fenwark {

void QGFirebaseBridge::OnInitialize(ResultCallback setResult) {
    Engine::StartRoutine(Start(setResult));
}

// `setResult` is taken by value, so the routine's frame holds its own copy after OnInitialize has
// returned.
Engine::Routine QGFirebaseBridge::Start(ResultCallback setResult) {
    try {
        auto& firebase = Engine::Slot<Sdk::IFirebase>();
        const Engine::Pending<Sdk::DependencyStatus> check = firebase.CheckAndFixDependenciesAsync();
        const Sdk::DependencyStatus status = co_await check;
        if (status != Sdk::DependencyStatus::Available) {
            Logger().Error(Concat("Firebase app init result: ", status));
            // Leaves before `_app` is set, so FirebaseApp() stays null after a failed check.
            co_return setResult(Fenwark::InitializationResult::FailedToInitialize);
        }
        _app = &firebase.DefaultInstance();
        Logger().Info("Firebase app initialization completed.");
        setResult(Fenwark::InitializationResult::Initialized);
        UpperFloors::Instance().Connected().whenAttributionStarted([&firebase](const std::string& attributionId) {
            if (!attributionId.empty()) firebase.SetCrashlyticsUserId(attributionId);
        });
    } catch (const std::exception& error) {
        Engine::LogException(error);
        Logger().Error("Couldn't initialized.");
        setResult(Fenwark::InitializationResult::FailedToInitialize);
    }
}

}  // namespace QuorvaneGames::Fenwark
