/*
 * Gathers what the shop needs to know of a gun into one summary, on request through two channels.
 * The upgrade record comes from the upgrade controller, the status from WeaponProgressManager, and
 * the equipped flag from a comparison with the main weapon. The request for a whole list runs the
 * single request once per entry.
 */
#include "game/progression/unlock/WeaponShopSummaryController.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/ShopWeaponDataSO.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgradeController.h"
#include "game/progression/unlock/WeaponProgressManager.h"

namespace Game {

void WeaponShopSummaryController::Describe(Engine::Fields<WeaponShopSummaryController>& fields) {
    using Self = WeaponShopSummaryController;
    fields.Add("_weaponUpgradeController", &Self::_weaponUpgradeController).Required();
    fields.Add("_onWeaponShopSummaryRequested", &Self::_onWeaponShopSummaryRequested).Required();
    fields.Add("_onAllWeaponShopSummariesRequestedByShopDatas", &Self::_onAllWeaponShopSummariesRequestedByShopDatas)
        .Required();
    fields.Add("_onMainWeaponRequested", &Self::_onMainWeaponRequested).Required();
}

void WeaponShopSummaryController::OnEnable() {
    Listen(_onWeaponShopSummaryRequested, &WeaponShopSummaryController::GetWeaponShopSummary);
    Listen(_onAllWeaponShopSummariesRequestedByShopDatas,
           &WeaponShopSummaryController::GetShopSummariesOfAllShopWeaponDatas);
}

// Builds a new summary at each call. Its status and equipped flag are values of that moment, so a
// caller that keeps a summary must ask again after the level or the main weapon changes.
std::shared_ptr<WeaponShopSummary> WeaponShopSummaryController::GetWeaponShopSummary(Channels::Gun weaponType) const {
    return std::make_shared<WeaponShopSummary>(WeaponShopSummary{
        .weaponUpgrade = _weaponUpgradeController->GetWeaponUpgrade(weaponType),
        .weaponShopStatus = WeaponProgressManager::Instance()->GetWeaponOpenStatus(weaponType),
        .equipped = weaponType->IsSameAs(_onMainWeaponRequested->RaiseEvent().Get()),
    });
}

std::vector<std::shared_ptr<WeaponShopSummary>> WeaponShopSummaryController::GetShopSummariesOfAllShopWeaponDatas(
    const std::vector<Engine::Ref<ShopWeaponDataSO>>& shopWeaponDatas) const {
    std::vector<std::shared_ptr<WeaponShopSummary>> summaries;
    summaries.reserve(shopWeaponDatas.size());
    // Nothing is filtered or merged: locked guns and repeated entries get a summary too, and an
    // empty list gives an empty result.
    for (const auto& entry : shopWeaponDatas) summaries.push_back(GetWeaponShopSummary(entry->weaponTypeSO));
    return summaries;
}

}  // namespace Game
