#include "framework/runtime/PauseStateManager.h"

#include <stdexcept>

namespace QuorvaneGames::Fenwark::inline Managers {
namespace {

struct PausedFlag : Subject<bool> {};

}  // namespace

void PauseStateManager::Inject() {
    SetExternalPauseStateGetter([] { return true; });
}

Subject<bool>& PauseStateManager::Paused() {
    return Engine::Slot<PausedFlag>();
}

void PauseStateManager::SetExternalPauseStateGetter(Engine::Callback<bool()> externalPauseStateGetter) {
    if (!externalPauseStateGetter) {
        throw std::invalid_argument("You cannot set a null external pause state getter (externalPauseStateGetter)");
    }
    Instance()->_externalPauseStateGetter = std::move(externalPauseStateGetter);
}

void PauseStateManager::OnPause(bool paused) {
    Paused().SetValue(paused && _externalPauseStateGetter());
}

}  // namespace QuorvaneGames::Fenwark::inline Managers
