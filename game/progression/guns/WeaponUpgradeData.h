#pragma once

#include "engine/core/Ref.h"

namespace Game {

class WeaponStatTypeSO;

/// One stat of a gun at one level.
class WeaponUpgradeData {
public:
    WeaponUpgradeData(Engine::Ref<WeaponStatTypeSO> statType, float upgradeValue)
        : _statType(statType), _upgradeValue(upgradeValue) {}

    const Engine::Ref<WeaponStatTypeSO>& StatType() const { return _statType; }
    float Value() const { return _upgradeValue; }

private:
    Engine::Ref<WeaponStatTypeSO> _statType;
    float _upgradeValue;
};

}  // namespace Game
