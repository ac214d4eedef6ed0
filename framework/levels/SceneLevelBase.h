#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/levels/LevelBase.h"

namespace QuorvaneGames::GameUtilities::inline Models {

/// A level that is a scene of the build, added to those that are open.
class SceneLevelBase : public LevelBase {
public:
    static void Describe(Engine::Fields<SceneLevelBase>& fields);

    void Load(Engine::Action onLoaded, Engine::Action onLoading) override;
    void Unload(Engine::Action unLoaded, Engine::Action unLoading) override;

    // From 0 to 1, every 0.1 s until it is done.
    static Engine::Event<float>& LevelLoadingProgress();
    static Engine::Event<float>& LevelUnloadingProgress();

private:
    Engine::Routine LoadRoutine();
    Engine::Routine UnloadRoutine();

    int _sceneIndex = 0;
    bool _setAsActiveScene = false;
};

}  // namespace QuorvaneGames::GameUtilities::inline Models
