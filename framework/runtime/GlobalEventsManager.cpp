#include "framework/runtime/GlobalEventsManager.h"

#include "framework/runtime/PauseStateManager.h"

namespace QuorvaneGames::Fenwark::inline Managers {
namespace {

struct SaveSignal : GameEvent<> {};

}  // namespace

void GlobalEventsManager::Inject() {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Global Events Manager");
    object->AddComponent<GlobalEventsManager>();
    object->KeepAcrossLoads();
}

GameEvent<>& GlobalEventsManager::Save() {
    return Engine::Slot<SaveSignal>();
}

void GlobalEventsManager::OnCreate() {
    _pauses = PauseStateManager::Paused().Connect({this, &GlobalEventsManager::OnPausedStateChanged});
}

void GlobalEventsManager::OnQuit() {
    Save().Raise();
    SingletonBehaviour::OnQuit();
}

void GlobalEventsManager::OnPausedStateChanged(bool init, bool /*value*/) {
    if (!init) Save().Raise();
}

}  // namespace QuorvaneGames::Fenwark::inline Managers
