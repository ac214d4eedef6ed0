#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "game/progression/wallet/PricingData.h"

namespace Game {

class WeaponTypeSO;

/// One step of a price table.
class WeaponUpgradesSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<WeaponUpgradesSO>& fields);

    Tarnholt::Currency::PricingData pricingData;
};

/// A gun's price table: first what the gun costs, then each of its upgrades.
class WeaponUpgradeDataContainerSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<WeaponUpgradeDataContainerSO>& fields);

    const Engine::Ref<WeaponTypeSO>& WeaponType() const { return _weaponType; }
    int UpgradeCount() const { return static_cast<int>(_upgrades.size()) - 1; }
    /// The first upgrade leads to level 0.
    int MaxUpgradeLevel() const { return UpgradeCount() - 1; }
    /// Null outside the table.
    const Tarnholt::Currency::PricingData* GetUpgradePrice(int upgradeIndex) const;

private:
    void OnLoad(const Engine::Reader& reader) override;

    Engine::Ref<WeaponTypeSO> _weaponType;
    std::vector<Engine::Ref<WeaponUpgradesSO>> _upgrades;
};

}  // namespace Game
