/*
 * Applies announced purchases and upgrades to the guns' records. Each handler finds or makes the
 * record, changes it, asks for a save and, if the announcement wants it, reports to analytics; a
 * purchase also makes the gun the main one before the save. Records are shared pointers, so
 * whoever holds one sees these changes, while saving copies their values and restoring builds new
 * records.
 */
#include "game/progression/guns/WeaponUpgradeController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/ShopEventBusiness.h"
#include "game/progression/guns/WeaponDataHolder.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {
namespace {

using Self = WeaponUpgradeController;
using SavedRecords = Engine::OrderedMap<std::string, WeaponUpgrade>;

// Passed for both numbers in the purchase report, whether or not the gun was bought with a
// rewarded video.
constexpr int kVideosForAGun = 1;

}  // namespace

void WeaponUpgradeController::Describe(Engine::Fields<WeaponUpgradeController>& fields) {
    fields.Add("_weaponDataHolder", &Self::_weaponDataHolder).Required();
    fields.Add("_onWeaponUpgraded", &Self::_onWeaponUpgraded).Required();
    fields.Add("_onWeaponBought", &Self::_onWeaponBought).Required();
    fields.Add("_changeMainWeapon", &Self::_changeMainWeapon).Required();
    fields.Add("_onSave", &Self::_onSave).Required();
    fields.Add("_onLevelIndexRequested", &Self::_onLevelIndexRequested).Required();
}

void WeaponUpgradeController::OnEnable() {
    Listen(_onWeaponBought, &Self::OnWeaponBought);
    Listen(_onWeaponUpgraded, &Self::OnWeaponUpgraded);
}

std::shared_ptr<WeaponUpgrade> WeaponUpgradeController::GetWeaponUpgrade(const Channels::Gun& weaponType) {
    return WeaponTypeCheck(weaponType->Guid());
}

std::shared_ptr<WeaponUpgrade> WeaponUpgradeController::WeaponTypeCheck(const std::string& weaponTypeKey) {
    for (const auto& [key, record] : _weaponInfos) {
        if (key == weaponTypeKey) return record;
    }
    const auto record = std::make_shared<WeaponUpgrade>();
    record->weaponTypeKey = weaponTypeKey;
    record->maxUpgradeLevel = GetTotalUpgradeCount(weaponTypeKey);
    // A new record is at level -1, so it is at its maximum only when the highest level is -1 too,
    // as for a gun without a price table.
    record->isMaxLevel = record->upgradeLevel == record->maxUpgradeLevel;
    _weaponInfos.emplace_back(weaponTypeKey, record);
    return record;
}

int WeaponUpgradeController::GetTotalUpgradeCount(std::string_view weaponTypeKey) const {
    return _weaponDataHolder->GetTotalUpgradeCount(weaponTypeKey);
}

void WeaponUpgradeController::OnWeaponBought(Channels::Gun weaponType, bool /*needSound*/, bool sendEvent,
                                             bool isBoughtWithRewarded, std::string_view /*place*/) {
    Engine::LogInfo(Engine::Format("weapon type : {0}", weaponType->Name()));
    // The record is marked as bought before the main gun changes, so listeners that look it up
    // find the gun owned. The save is asked for last, when both changes have been announced.
    GetWeaponUpgrade(weaponType)->Buy();
    _changeMainWeapon->RaiseEvent(weaponType, /*needSound=*/true, false, false);
    _onSave->RaiseEvent();
    if (!sendEvent) return;

    const auto analytics = Analytics::EventBusinessHandler::InstanceOrWarn("the purchase");
    // The purchase is already applied and its save requested, so a missing analytics handler costs
    // only the report.
    if (!analytics) return;
    analytics->ShopItemEventBusiness()->ShopItemPurchase(_onLevelIndexRequested->RaiseEvent(), weaponType->Name(),
                                                         kVideosForAGun, kVideosForAGun, isBoughtWithRewarded);
}

void WeaponUpgradeController::OnWeaponUpgraded(Channels::Gun weaponType, bool /*needSound*/, bool sendEvent,
                                               bool isUpgradeWithRewarded, std::string_view place) {
    const auto record = GetWeaponUpgrade(weaponType);
    record->Upgrade(isUpgradeWithRewarded);
    _onSave->RaiseEvent();
    if (!sendEvent) return;

    const auto analytics = Analytics::EventBusinessHandler::InstanceOrWarn("the upgrade");
    if (!analytics) return;
    const auto events = analytics->ShopItemEventBusiness();
    // The record has already been raised, so both events carry the new level: a first upgrade from
    // -1 reports 0. The second event adds the running counts of rewarded and paid upgrades.
    events->ShopItemUpgrade(_onLevelIndexRequested->RaiseEvent(), weaponType->Name(), record->upgradeLevel,
                            isUpgradeWithRewarded, place);
    events->ShopItemUpgradeTotal(weaponType->Name(), record->upgradeLevel, record->boughtRewardedCount,
                                 record->boughtCurrencyCount);
}

Engine::Value WeaponUpgradeController::CaptureState() const {
    SavedRecords saved;
    // Copies each record's values, so later upgrades do not alter a state that has been captured.
    for (const auto& [key, record] : _weaponInfos) saved.emplace_back(key, *record);
    return Engine::ToValue(saved);
}

void WeaponUpgradeController::RestoreState(const Engine::Value& state) {
    // Converted before the list is cleared, so the present records survive if the conversion
    // throws.
    const auto saved = Engine::FromValue<SavedRecords>(state, SavedTypeName());
    _weaponInfos.clear();
    // These are new objects: a pointer obtained before the restore still refers to the old record
    // and no longer follows changes, so holders must ask again.
    for (const auto& [key, record] : saved) _weaponInfos.emplace_back(key, std::make_shared<WeaponUpgrade>(record));
}

}  // namespace Game
