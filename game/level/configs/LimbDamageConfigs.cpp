/*
 * Describes the limb limits once, in a struct that two enemy configs share, and binds each
 * config's copy to a stored name and a remote key. The two configs differ in that name and key
 * alone.
 */
#include "game/level/configs/LimbDamageConfigs.h"

#include "engine/assets/Fields.h"
#include "game/level/configs/RemoteKeys.h"

namespace Game {

void LimbPartDamageData::Describe(Engine::Fields<LimbPartDamageData>& fields) {
    fields.Add("_pelvisParameter", &LimbPartDamageData::pelvisParameter);
    fields.Add("_spineParameter", &LimbPartDamageData::spineParameter);
    fields.Add("_thighParameter", &LimbPartDamageData::thighParameter);
    fields.Add("_calfParameter", &LimbPartDamageData::calfParameter);
    fields.Add("_armParameter", &LimbPartDamageData::armParameter);
    fields.Add("_headParameter", &LimbPartDamageData::headParameter);
}

// The six limits sit under one remote key as a JSON value, so there is no key for a single limb.
void NormalEnemyLimbDamageConfig::Describe(Engine::Fields<NormalEnemyLimbDamageConfig>& fields) {
    fields.Add("normalEnemyLimpDamageData", &NormalEnemyLimbDamageConfig::limbDamageData)
        .With(RemoteKeys::Json("normalEnemyLimpDamageData"));
}

void SpecialEnemyLimbDamageConfig::Describe(Engine::Fields<SpecialEnemyLimbDamageConfig>& fields) {
    fields.Add("specialEnemyLimpDamageData", &SpecialEnemyLimbDamageConfig::limbDamageData)
        .With(RemoteKeys::Json("specialEnemyLimpDamageData"));
}

}  // namespace Game
