/*
 * Loads a level's scene beside the open ones and later unloads it, each in a routine that polls
 * the engine until it is done. Load and Unload record the callbacks through LevelBase and start
 * the routine, whose last step is to call Loaded or UnLoaded. Progress goes out through two events
 * that all scene levels share.
 */
#include "framework/levels/SceneLevelBase.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "framework/routines/Extensions.h"

namespace QuorvaneGames::GameUtilities::inline Models {
namespace {

constexpr double kSampleSeconds = 0.1;

struct ProgressEvents {
    Engine::Event<float> loading;
    Engine::Event<float> unloading;
};

}  // namespace

void SceneLevelBase::Describe(Engine::Fields<SceneLevelBase>& fields) {
    fields.Add("_sceneIndex", &SceneLevelBase::_sceneIndex).Required();
    fields.Add("_setAsActiveScene", &SceneLevelBase::_setAsActiveScene);
}

Engine::Event<float>& SceneLevelBase::LevelLoadingProgress() {
    return Engine::Slot<ProgressEvents>().loading;
}

Engine::Event<float>& SceneLevelBase::LevelUnloadingProgress() {
    return Engine::Slot<ProgressEvents>().unloading;
}

void SceneLevelBase::Load(Engine::Action onLoaded, Engine::Action onLoading) {
    LevelBase::Load(std::move(onLoaded), std::move(onLoading));
    Routines::Extensions::Start(LoadRoutine());
}

void SceneLevelBase::Unload(Engine::Action unLoaded, Engine::Action unLoading) {
    LevelBase::Unload(std::move(unLoaded), std::move(unLoading));
    Routines::Extensions::Start(UnloadRoutine());
}

Engine::Routine SceneLevelBase::LoadRoutine() {
    auto& scenes = Engine::Slot<Engine::Scenes>();
    const auto load = scenes.LoadAsync(Engine::Scenes::AtBuildIndex(_sceneIndex), Engine::LoadMode::Additive);
    // A load of 0.35 s is sampled at about 0, 0.1, 0.2 and 0.3 s and found done at 0.4 s. The end
    // is told by Loaded, not by a last progress.
    while (!load->done.IsDone()) {
        LevelLoadingProgress().Raise(load->progress);
        load->allowActivation = load->progress >= Engine::SceneLoad::kReadyToActivate;
        co_await Engine::Seconds(kSampleSeconds);
    }
    const Engine::Ref<Engine::Scene> scene = load->done.Get();
    // Comes before Loaded, so that the callback finds the scene already active.
    if (_setAsActiveScene) scenes.SetActive(*scene);
    Loaded();
}

Engine::Routine SceneLevelBase::UnloadRoutine() {
    auto& scenes = Engine::Slot<Engine::Scenes>();
    const std::vector<Engine::Ref<Engine::Scene>> open = scenes.Loaded();
    const auto scene = std::ranges::find(open, _sceneIndex, [](const auto& it) { return it->BuildIndex(); });
    // UnLoaded is not called then, so LevelUtility still counts the level as current.
    if (scene == open.end()) throw std::logic_error("The level's scene is not loaded.");

    // The engine unloads a scene in one step, so there is no progress but 0 to tell of.
    const Engine::Pending<> unload = scenes.UnloadAsync(*scene);
    while (!unload.IsDone()) {
        LevelUnloadingProgress().Raise(0);
        co_await Engine::Seconds(kSampleSeconds);
    }
    UnLoaded();
}

}  // namespace QuorvaneGames::GameUtilities::inline Models
