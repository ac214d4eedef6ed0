#pragma once

#include <memory>

#include "game/progression/guns/WeaponUpgrade.h"

namespace Game {

enum class WeaponShopStatus { Available, Locked, Equipped };

/// What the armory knows of a gun.
struct WeaponShopSummary {
    /// The live record.
    std::shared_ptr<WeaponUpgrade> weaponUpgrade;
    WeaponShopStatus weaponShopStatus = WeaponShopStatus::Available;
    bool equipped = false;
};

}  // namespace Game
