#pragma once

#include "framework/events/GameEvent.h"
#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::Fenwark::inline Managers {

/// Raises the global save signal, which the stores that do not save on every write listen to.
class GlobalEventsManager final : public SingletonBehaviour<GlobalEventsManager> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();

    /// Raised on quit, on going to the background and on coming back.
    static GameEvent<>& Save();

private:
    void OnCreate() override;
    void OnQuit() override;
    void OnPausedStateChanged(bool init, bool value);

    Engine::Subscription _pauses;
};

}  // namespace QuorvaneGames::Fenwark::inline Managers
