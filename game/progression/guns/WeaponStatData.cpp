/*
 * Turns a stat table's entry for one level into a list of types and values, in the entry's order.
 * An entry without stats gives the same empty list as a missing level.
 */
#include "game/progression/guns/WeaponStatData.h"

#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void WeaponStatData::Describe(Engine::Fields<WeaponStatData>& fields) {
    fields.Add("weaponType", &WeaponStatData::weaponType).Required();
    fields.Add("statContainer", &WeaponStatData::statContainer).Required();
}

std::vector<WeaponUpgradeData> WeaponStatData::GetWeaponUpgradeDatas(int level) const {
    std::vector<WeaponUpgradeData> values;
    if (const auto* entry = statContainer->GetBaseStatsByLevel(level)) {
        for (const auto& stat : entry->baseStats) values.emplace_back(stat.type, stat.value);
    }
    return values;
}

}  // namespace Game
