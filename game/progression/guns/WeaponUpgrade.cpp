/*
 * Changes one gun's saved record on purchase and upgrade, setting isMaxLevel again whenever the
 * level is set, because it is stored and not computed on reading.
 */
#include "game/progression/guns/WeaponUpgrade.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Game {

void WeaponUpgrade::Describe(Engine::Fields<WeaponUpgrade>& fields) {
    fields.StoredAs("WeaponUpgrade");
    fields.Add("weaponTypeKey", &WeaponUpgrade::weaponTypeKey).Required();
    fields.Add("bought", &WeaponUpgrade::bought).Required();
    fields.Add("upgradeLevel", &WeaponUpgrade::upgradeLevel).Required();
    fields.Add("maxUpgradeLevel", &WeaponUpgrade::maxUpgradeLevel).Required();
    fields.Add("isMaxLevel", &WeaponUpgrade::isMaxLevel).Required();
    fields.Add("boughtRewardedCount", &WeaponUpgrade::boughtRewardedCount);
    fields.Add("boughtCurrencyCount", &WeaponUpgrade::boughtCurrencyCount);
}

void WeaponUpgrade::Buy() {
    if (bought) return;
    bought = true;
    upgradeLevel = kBaseLevel;
    // A gun without a price table has a maximum of -1, so it is at its maximum as soon as it is
    // bought.
    isMaxLevel = upgradeLevel >= maxUpgradeLevel;
}

void WeaponUpgrade::Upgrade(bool isUpgradeWithRewarded) {
    // With a maximum of 3, level 2 becomes 3 and stays there on the next call. As the level cannot
    // end above the maximum, the equality test below is enough.
    upgradeLevel = std::min(upgradeLevel + 1, maxUpgradeLevel);
    isMaxLevel = upgradeLevel == maxUpgradeLevel;
    ++(isUpgradeWithRewarded ? boughtRewardedCount : boughtCurrencyCount);
}

}  // namespace Game
