#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/guns/WeaponUpgradeData.h"
#include "game/shared/stats/Stat.h"

namespace Game {

class WeaponUpgradeDataContainerSO;

/// A gun stat that data can describe.
class WeaponStat : public Tarnholt::StatSystem::Stat<WeaponStatTypeSO> {
public:
    using Stat::Stat;

    static void Describe(Engine::Fields<WeaponStat>& fields);

    Engine::Ref<WeaponStatTypeSO> GetWeaponStatType() const { return StatType(); }
};

/// The three stats of a gun, written on its object instead of in a table.
class WeaponStatManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponStatManager>& fields);

    float GetDamageStat() const { return _damageStat.TotalValue(); }
    float GetReloadSpeedStat() const { return _reloadSpeedStat.TotalValue(); }
    float GetAmmoCapacityStat() const { return _ammoCapacityStat.TotalValue(); }
    int UpgradeLevel() const { return _upgradeLevel; }
    const Engine::Ref<WeaponUpgradeDataContainerSO>& GetDataContainerSO() const { return _upgradeDataContainerSO; }

    /// Makes fresh copies of the three stats, without modifiers.
    void CreateStats();
    /// The totals of those copies.
    std::vector<WeaponUpgradeData> GetWeaponDefaultDatas() const;

private:
    std::vector<WeaponStat> _stats;
    int _upgradeLevel = 0;
    WeaponStat _damageStat;
    WeaponStat _reloadSpeedStat;
    WeaponStat _ammoCapacityStat;
    Engine::Ref<WeaponUpgradeDataContainerSO> _upgradeDataContainerSO;
};

}  // namespace Game
