#pragma once

#include "engine/platform/Reachability.h"
#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::Fenwark::inline Managers {

/// Polls the platform's network reachability every 2 s of real time.
class InternetConnectionManager final : public SingletonBehaviour<InternetConnectionManager> {
public:
    /// Load-time hook, before the first scene.
    static void Inject() { Instance(); }

    /// As of the last poll.
    static Engine::NetworkReachability NetworkReachability();
    static bool IsOnline() { return NetworkReachability() != Engine::NetworkReachability::NotReachable; }
    /// Raised after the new value has been stored.
    static Engine::Event<Engine::NetworkReachability>& NetworkReachabilityChanged();

private:
    void OnCreate() override { StartRoutine(Begin()); }
    Engine::Routine Begin();
    void SetNetworkReachability(Engine::NetworkReachability reachability);
};

}  // namespace QuorvaneGames::Fenwark::inline Managers
