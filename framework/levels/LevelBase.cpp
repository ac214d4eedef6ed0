/*
 * Keeps the completion callback of a load or unload for a subclass to call when its work is done,
 * runs the starting one at once, and gives subclasses the shared config and logger.
 */
#include "framework/levels/LevelBase.h"

#include "framework/levels/LevelUtility.h"
#include "framework/modules/QGUtility.h"

namespace QuorvaneGames::GameUtilities::inline Models {

void LevelBase::Load(Engine::Action onLoaded, Engine::Action onLoading) {
    Loaded = std::move(onLoaded);
    onLoading();
}

void LevelBase::Unload(Engine::Action unLoaded, Engine::Action unLoading) {
    UnLoaded = std::move(unLoaded);
    unLoading();
}

Engine::Ref<GameConfig> LevelBase::Config() {
    return Fenwark::QGUtility::LoadConfig<GameConfig>();
}

QuorvaneGames::Utilities::Logger& LevelBase::Logger() {
    return LevelUtility::Logger();
}

}  // namespace QuorvaneGames::GameUtilities::inline Models
