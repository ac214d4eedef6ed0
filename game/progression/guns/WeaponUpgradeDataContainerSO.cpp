/*
 * Loads a gun's price table and looks prices up by position, entry 0 being the gun itself. OnLoad
 * fails an empty table, so a loaded one has an UpgradeCount of at least 0.
 */
#include "game/progression/guns/WeaponUpgradeDataContainerSO.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void WeaponUpgradesSO::Describe(Engine::Fields<WeaponUpgradesSO>& fields) {
    fields.Add("pricingData", &WeaponUpgradesSO::pricingData).Required();
}

void WeaponUpgradeDataContainerSO::Describe(Engine::Fields<WeaponUpgradeDataContainerSO>& fields) {
    fields.Add("_weaponType", &WeaponUpgradeDataContainerSO::_weaponType).Required();
    fields.Add("_upgrades", &WeaponUpgradeDataContainerSO::_upgrades).Required();
}

void WeaponUpgradeDataContainerSO::OnLoad(const Engine::Reader& reader) {
    if (_upgrades.empty()) reader.At("_upgrades").Fail("a price table begins with the price of the gun");
}

const Tarnholt::Currency::PricingData* WeaponUpgradeDataContainerSO::GetUpgradePrice(int upgradeIndex) const {
    // UpgradeCount leaves out entry 0, so it is itself the last valid index: with four entries it
    // is 3, and index 4 gives null.
    if (upgradeIndex < 0 || upgradeIndex > UpgradeCount()) return nullptr;
    return &_upgrades[upgradeIndex]->pricingData;
}

}  // namespace Game
