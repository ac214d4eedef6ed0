/*
 * Decides whether the armory button shows its sign, each time the tap-to-play channel fires. It
 * asks one channel for the shop summaries of the configured guns and another whether a gun was
 * visited, then switches the sign object.
 */
#include "game/progression/armory/ArmoryButtonNewSignManager.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/ShopWeaponDataSO.h"
#include "game/progression/unlock/WeaponShopSummary.h"

namespace Game {

void ArmoryButtonNewSignManager::Describe(Engine::Fields<ArmoryButtonNewSignManager>& fields) {
    using Self = ArmoryButtonNewSignManager;
    fields.Add("_shopWeaponDataSOs", &Self::_shopWeaponDataSOs);
    fields.Add("_armorySignGO", &Self::_armorySignGO).Required();
    fields.Add("_onTapToPlayReadyToClick", &Self::_onTapToPlayReadyToClick).Required();
    fields.Add("_onAllWeaponShopSummariesRequestedByShopDatas", &Self::_onAllWeaponShopSummariesRequestedByShopDatas)
        .Required();
    fields.Add("_onGetVisitedWeaponStatus", &Self::_onGetVisitedWeaponStatus).Required();
}

void ArmoryButtonNewSignManager::OnEnable() {
    Listen(_onTapToPlayReadyToClick, &ArmoryButtonNewSignManager::CheckAndUpdateArmorySignObject);
}

void ArmoryButtonNewSignManager::CheckAndUpdateArmorySignObject() const {
    // The reply must have the same order as `_shopWeaponDataSOs`, because the loop reads both
    // lists with one index.
    const auto summaries = _onAllWeaponShopSummariesRequestedByShopDatas->RaiseEvent(_shopWeaponDataSOs);
    bool anyNew = false;
    // Stops at the first new gun. The visited channel is asked only about guns that are
    // `Available`.
    for (std::size_t place = 0; place < summaries.size() && !anyNew; ++place) {
        anyNew = summaries[place]->weaponShopStatus == WeaponShopStatus::Available &&
                 !_onGetVisitedWeaponStatus->RaiseEvent(_shopWeaponDataSOs[place]->weaponTypeSO);
    }
    // Set on both outcomes, so the sign also goes away once no new gun is left.
    _armorySignGO->SetActive(anyNew);
}

}  // namespace Game
