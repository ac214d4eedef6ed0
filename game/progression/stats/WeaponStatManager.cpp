/*
 * Binds a gun's three stats to data and turns them into a list of totals. CreateStats must run
 * before GetWeaponDefaultDatas, which reads only the copies and gives an empty list until they
 * exist.
 */
#include "game/progression/stats/WeaponStatManager.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponUpgradeDataContainerSO.h"

namespace Game {

void WeaponStat::Describe(Engine::Fields<WeaponStat>& fields) {
    fields.Add("statType", &WeaponStat::_kind).Required();
    fields.Add("_baseValue", &WeaponStat::_baseValue);
}

void WeaponStatManager::Describe(Engine::Fields<WeaponStatManager>& fields) {
    fields.Add("_upgradeLevel", &WeaponStatManager::_upgradeLevel);
    fields.Add("_damageStat", &WeaponStatManager::_damageStat);
    fields.Add("_reloadSpeedStat", &WeaponStatManager::_reloadSpeedStat);
    fields.Add("_ammoCapacityStat", &WeaponStatManager::_ammoCapacityStat);
    fields.Add("_upgradeDataContainerSO", &WeaponStatManager::_upgradeDataContainerSO);
}

void WeaponStatManager::CreateStats() {
    // Without this, a second call would leave six stats in the list instead of three.
    _stats.clear();
    // The order here is also the order of the totals: damage, reload speed, ammo capacity.
    for (const WeaponStat* stat : {&_damageStat, &_reloadSpeedStat, &_ammoCapacityStat}) {
        _stats.emplace_back(stat->BaseValue(), stat->GetWeaponStatType());
    }
}

std::vector<WeaponUpgradeData> WeaponStatManager::GetWeaponDefaultDatas() const {
    std::vector<WeaponUpgradeData> totals;
    for (const WeaponStat& stat : _stats) totals.emplace_back(stat.StatType(), stat.TotalValue());
    return totals;
}

}  // namespace Game
