#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/boot/GameConfig.h"
#include "framework/logging/Logger.h"

namespace QuorvaneGames::GameUtilities::inline Models {

/// A level that `LevelUtility` can load and unload. It must outlive that; one held by a `LevelBaseSO` does.
class LevelBase {
public:
    virtual ~LevelBase() = default;

    // These record the first callback and call the second. An override calls them, and then does the work.
    virtual void Load(Engine::Action onLoaded, Engine::Action onLoading);
    virtual void Unload(Engine::Action unLoaded, Engine::Action unLoading);

protected:
    static Engine::Ref<GameConfig> Config();
    static QuorvaneGames::Utilities::Logger& Logger();

    Engine::Action Loaded;
    Engine::Action UnLoaded;
};

}  // namespace QuorvaneGames::GameUtilities::inline Models
