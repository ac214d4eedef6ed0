/*
 * Holds two lists of health multipliers and picks one by a key, so that the key alone switches the
 * whole set of levels. Each list is described under one name and given a differently spelled
 * remote key, so a rename must treat the two separately.
 */
#include "game/level/configs/EachLevelEnemyHealthMultiplierConfig.h"

#include "engine/assets/Fields.h"
#include "game/level/configs/RemoteKeys.h"

namespace Game {

void LevelEnemiesHealth::Describe(Engine::Fields<LevelEnemiesHealth>& fields) {
    fields.Add("levelIndex", &LevelEnemiesHealth::levelIndex);
    fields.Add("normalHealthMultiplier", &LevelEnemiesHealth::normalHealthMultiplier);
    fields.Add("specialHealthMultiplier", &LevelEnemiesHealth::specialHealthMultiplier);
}

void EachLevelEnemyHealthMultiplierConfig::Describe(Engine::Fields<EachLevelEnemyHealthMultiplierConfig>& fields) {
    using Self = EachLevelEnemyHealthMultiplierConfig;
    fields.Add("eachLevelEnemyHealthMultiplierConfig_Key", &Self::_key)
        .With(RemoteKeys::Plain("eachLevelEnemyHealthMultiplierConfig_Key"));
    fields.Add("enemiesHealths_A", &Self::_enemiesHealthsA)
        .With(RemoteKeys::Json("eachLevelEnemyHealthMultiplierConfig_A"));
    fields.Add("enemiesHealths_B", &Self::_enemiesHealthsB)
        .With(RemoteKeys::Json("eachLevelEnemyHealthMultiplierConfig_B"));
    fields.Add("defaultlevelEnemiesHealth", &Self::_defaultLevelEnemiesHealth);
}

const LevelEnemiesHealth& EachLevelEnemyHealthMultiplierConfig::GetMultiplier(int levelIndex) const {
    const auto& healths = _key == "B" ? _enemiesHealthsB : _enemiesHealthsA;
    // The position in the list decides: with three records, index 2 gives the last and index 3 the
    // default. The index must not be negative, since it would pass this test and make at() throw.
    // The result refers into this asset and is not a copy.
    return levelIndex < std::ssize(healths) ? healths.at(levelIndex) : _defaultLevelEnemiesHealth;
}

}  // namespace Game
