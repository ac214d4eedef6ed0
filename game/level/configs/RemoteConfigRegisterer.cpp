/*
 * Loads the asset of each listed config type and hands it to the remote-settings module, all from
 * one call.
 */
#include "game/level/configs/RemoteConfigRegisterer.h"

#include "framework/modules/QGUtility.h"
#include "framework/remote/Driftel.h"
#include "game/level/configs/EachLevelEnemyHealthMultiplierConfig.h"
#include "game/level/configs/LevelOrderConfig.h"
#include "game/level/configs/LimbDamageConfigs.h"
#include "game/level/configs/RemoteSaturationConfig.h"

namespace Game::RemoteConfigRegisterer {
namespace {

// The fold over the comma operator runs left to right, so the configs are registered in the order
// of the type list.
template <class... Configs>
void Register() {
    (QuorvaneGames::DriftelModule::Driftel::RegisterConfig(QuorvaneGames::Fenwark::QGUtility::LoadConfig<Configs>()),
     ...);
}

}  // namespace

void Inject() {
    Register<LevelOrderConfig, NormalEnemyLimbDamageConfig, SpecialEnemyLimbDamageConfig,
             EachLevelEnemyHealthMultiplierConfig, RemoteSaturationConfig>();
}

}  // namespace Game::RemoteConfigRegisterer
