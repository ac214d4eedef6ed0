/*
 * Binds the gun's kind beside the base class's table, and lists each stat's kind with its total.
 */
#include "game/progression/stats/WeaponStatContainer.h"

#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void WeaponStatContainer::Describe(Engine::Fields<WeaponStatContainer>& fields) {
    fields.Base<StatContainerABS>();
    fields.Add("_weaponTypeSO", &WeaponStatContainer::_weaponTypeSO);
}

// The list is a snapshot, so it must be fetched again after a change of level.
std::vector<WeaponUpgradeData> WeaponStatContainer::GetWeaponUpgradeDatas() const {
    std::vector<WeaponUpgradeData> totals;
    for (const auto& stat : Stats()) totals.emplace_back(stat->StatType(), stat->TotalValue());
    return totals;
}

}  // namespace Game
