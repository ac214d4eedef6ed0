#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/wallet/PricingData.h"

namespace Game {

class WeaponTypeSO;
class WeaponUpgradeDataContainerSO;

/// One entry of the armory. Only its gun is read: prices come from the `WeaponDataHolder`.
class ShopWeaponDataSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ShopWeaponDataSO>& fields);

    Tarnholt::Currency::PricingData priceToBuy;
    Engine::Ref<WeaponUpgradeDataContainerSO> weaponUpgradeDataContainerSO;
    Engine::Ref<WeaponTypeSO> weaponTypeSO;
};

}  // namespace Game
