#pragma once

#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::Fenwark::inline Managers {

/// Turns the pause and focus notifications into one observable flag.
class PauseStateManager final : public SingletonBehaviour<PauseStateManager> {
public:
    /// Load-time hook, after the first scene.
    static void Inject();

    /// True while the application is paused or out of focus.
    static Subject<bool>& Paused();
    /// The getter decides whether losing focus counts as a pause. Throws `std::invalid_argument` for an empty one.
    static void SetExternalPauseStateGetter(Engine::Callback<bool()> externalPauseStateGetter);

private:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }

    Engine::Callback<bool()> _externalPauseStateGetter;
};

}  // namespace QuorvaneGames::Fenwark::inline Managers
