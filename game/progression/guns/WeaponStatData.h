#pragma once

#include <vector>

#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/guns/WeaponUpgradeData.h"
#include "game/shared/stats/BaseStatContainerSO.h"

namespace Game {

class WeaponTypeSO;

using WeaponBaseStatContainer = Tarnholt::StatSystem::BaseStat::BaseStatContainerSO<WeaponStatTypeSO>;

/// A gun and its stat table, which has an entry for each upgrade level from -1 on.
struct WeaponStatData {
    static void Describe(Engine::Fields<WeaponStatData>& fields);

    /// Empty for a level that the table lacks.
    std::vector<WeaponUpgradeData> GetWeaponUpgradeDatas(int level) const;

    Engine::Ref<WeaponTypeSO> weaponType;
    Engine::Ref<WeaponBaseStatContainer> statContainer;
};

}  // namespace Game
