#pragma once

#include <vector>

#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/guns/WeaponUpgradeData.h"
#include "game/progression/stats/StatContainerABS.h"

namespace Game {

class WeaponTypeSO;

/// One gun's stats at a level of its table, apart from the player's.
class WeaponStatContainer : public StatContainerABS<WeaponStatTypeSO> {
public:
    static void Describe(Engine::Fields<WeaponStatContainer>& fields);

    const Engine::Ref<WeaponTypeSO>& WeaponType() const { return _weaponTypeSO; }
    /// The total of each stat.
    std::vector<WeaponUpgradeData> GetWeaponUpgradeDatas() const;

private:
    Engine::Ref<WeaponTypeSO> _weaponTypeSO;
};

}  // namespace Game
