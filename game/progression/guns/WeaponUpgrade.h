#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Game {

/// How far the player has come with one gun, as the save file holds it.
struct WeaponUpgrade {
    /// The level of a gun that has had no upgrade.
    static constexpr int kBaseLevel = -1;

    static void Describe(Engine::Fields<WeaponUpgrade>& fields);

    /// A gun that is owned already keeps its upgrades.
    void Buy();
    /// At the maximum the level stays, and the upgrade is counted all the same.
    void Upgrade(bool isUpgradeWithRewarded);

    /// The gun's guid.
    std::string weaponTypeKey;
    bool bought = false;
    int upgradeLevel = kBaseLevel;
    /// As the price table had it when this record was made.
    int maxUpgradeLevel = kBaseLevel;
    bool isMaxLevel = true;
    int boughtRewardedCount = 0;
    int boughtCurrencyCount = 0;
};

}  // namespace Game
