/*
 * Binds an armory entry's fields to the asset reader; of the three, the gun reference alone is
 * marked as required.
 */
#include "game/progression/guns/ShopWeaponDataSO.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgradeDataContainerSO.h"

namespace Game {

void ShopWeaponDataSO::Describe(Engine::Fields<ShopWeaponDataSO>& fields) {
    fields.Add("priceToBuy", &ShopWeaponDataSO::priceToBuy);
    fields.Add("weaponUpgradeDataContainerSO", &ShopWeaponDataSO::weaponUpgradeDataContainerSO);
    fields.Add("weaponTypeSO", &ShopWeaponDataSO::weaponTypeSO).Required();
}

}  // namespace Game
