#pragma once

#include "engine/core/Ref.h"

namespace Game {

class WeaponStatTypeSO;

/// One stat of a gun at one level.
struct WeaponUpgradeData {
    Engine::Ref<WeaponStatTypeSO> statType;
    float value = 0;
};

}  // namespace Game
