/*
 * Works through event channels: prices, summaries and the main gun are asked for, while purchases,
 * upgrades and gun changes are announced, so no weapon data is altered here. The state kept
 * between calls is the selected gun and the last upgrade quote. Equipping, buying and upgrading in
 * the armory end in UpdateUpgradePanelUI, which asks for the prices again and hands them to the
 * views. Payment in currency must pass Pay before anything is announced, whereas a video's success
 * callback goes straight to the announcement.
 */
#include "game/progression/armory/UpgradePanelManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/ShopEventBusiness.h"
#include "game/progression/armory/ArmoryButtonNewSignManager.h"
#include "game/progression/armory/MainMenuUpgradePanelManager.h"
#include "game/progression/armory/UpgradePanelButtonManager.h"
#include "game/progression/armory/UpgradePanelCurrentWeaponHandler.h"
#include "game/progression/armory/UpgradePanelWeaponListManager.h"
#include "game/progression/guns/WeaponBuyOrUpgradeController.h"
#include "game/progression/guns/WeaponDataHolder.h"
#include "game/progression/guns/WeaponTypeBringer.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/unlock/WeaponShopSummary.h"
#include "game/shared/audio/VibrationManager.h"

namespace Game {
namespace {

using Self = UpgradePanelManager;
using Tarnholt::Currency::PricingData;

// Placement names sent with a video request. The armory and the menu share the upgrade one; they
// are told apart only afterwards, by the place handed to Upgrade.
constexpr std::string_view kBuyPlacement = "Rewarded_Store_Weapon";
constexpr std::string_view kUpgradePlacement = "Rewarded_Weapon_Upgrade";

}  // namespace

// The references are used below without a null test, hence Required; the vibration has a default
// in the class. The selected gun and the quote are run-time state and are not registered.
void UpgradePanelManager::Describe(Engine::Fields<UpgradePanelManager>& fields) {
    fields.Add("_vibrationType", &Self::_vibrationType);
    fields.Add("_panelGO", &Self::_panelGO).Required();
    fields.Add("_upgradePanelCurrentWeaponHandler", &Self::_upgradePanelCurrentWeaponHandler).Required();
    fields.Add("_upgradePanelButtonManager", &Self::_upgradePanelButtonManager).Required();
    fields.Add("_upgradePanelWeaponListManager", &Self::_upgradePanelWeaponListManager).Required();
    fields.Add("_initialSelectedWeaponType", &Self::_initialSelectedWeaponType).Required();
    fields.Add("_weaponBuyOrUpgradeController", &Self::_weaponBuyOrUpgradeController).Required();
    fields.Add("_mainMenuUpgradePanelManager", &Self::_mainMenuUpgradePanelManager).Required();
    fields.Add("_armoryButtonNewSignManager", &Self::_armoryButtonNewSignManager).Required();
    fields.Add("_onWeaponNextUpgradePricingDataRequested", &Self::_onWeaponNextUpgradePricingDataRequested).Required();
    fields.Add("_onWeaponBuyPricingDataRequested", &Self::_onWeaponBuyPricingDataRequested).Required();
    fields.Add("_onWeaponShopSummaryRequested", &Self::_onWeaponShopSummaryRequested).Required();
    fields.Add("_onWeaponUpgraded", &Self::_onWeaponUpgraded).Required();
    fields.Add("_onWeaponBought", &Self::_onWeaponBought).Required();
    fields.Add("_changeMainWeapon", &Self::_changeMainWeapon).Required();
    fields.Add("_onShopPanelStatus", &Self::_onShopPanelStatus).Required();
    fields.Add("_onShopStatusRequest", &Self::_onShopStatusRequest).Required();
    fields.Add("_onRewardedRequested", &Self::_onRewardedRequested).Required();
    fields.Add("_onMainWeaponRequested", &Self::_onMainWeaponRequested).Required();
    fields.Add("_onSave", &Self::_onSave).Required();

    fields.Method("PanelOpen", &Self::PanelOpen);
    fields.Method("PanelClose", &Self::PanelClose);
    fields.Method("CheckWalletAndUpdateWeapon", &Self::CheckWalletAndUpdateWeapon);
    fields.Method("UpdateWeaponAndUpgradePanelWithRewarded", &Self::UpdateWeaponAndUpgradePanelWithRewarded);
    fields.Method("CheckWalletAndUpdateWeaponOnMenu", &Self::CheckWalletAndUpdateWeaponOnMenu);
    fields.Method("UpdateWeaponAndUpgradePanelWithRewardedOnMenu",
                  &Self::UpdateWeaponAndUpgradePanelWithRewardedOnMenu);
    fields.Method("CheckWalletAndBuyWeapon", &Self::CheckWalletAndBuyWeapon);
    fields.Method("BuyWeaponWithRewarded", &Self::BuyWeaponWithRewarded);
}

void UpgradePanelManager::OnCreate() {
    // A duplicate gives way, so the cards, which reach the selection through Instance(), keep
    // sharing one state.
    ClaimInstance(*this, Duplicate::RemovesItself);
    _currentSelectedWeaponType = _initialSelectedWeaponType;
}

void UpgradePanelManager::OnEnable() {
    // The component answers its own question: UpdateUpgradePanelUI raises this same channel to
    // learn whether the panel is active.
    Listen(_onShopStatusRequest, &Self::OnShopStatusRequest);
}

void UpgradePanelManager::Check(const Engine::Reader& reader) {
    const auto catalogue = _weaponBuyOrUpgradeController->GetComponent<WeaponTypeBringer>();
    const auto tables = _weaponBuyOrUpgradeController->GetComponent<WeaponDataHolder>();
    // Without both the gun list and the upgrade tables there is nothing to compare, so the check
    // is skipped.
    if (!catalogue || !tables) return;

    // The smaller view sets the limit: with 5 stars in one and 4 in the other, a gun earning 4
    // passes and one earning 5 is reported. A list without cards answers with the largest int,
    // which leaves the limit to the other view.
    const int room =
        std::min(_upgradePanelCurrentWeaponHandler->StarCount(), _upgradePanelWeaponListManager->StarCount());
    for (const Channels::Gun& gun : catalogue->WeaponTypes()) {
        const int stars = gun->StarsAt(tables->GetTotalUpgradeCount(gun));
        if (stars > room)
            reader.Fail(Engine::Format("{0} earns {1} stars, but a view has only {2}", gun->Path(), stars, room));
    }
}

void UpgradePanelManager::PanelOpen() {
    // Has to precede the refresh below, which returns early while the panel is inactive.
    _panelGO->SetActive(true);
    _upgradePanelWeaponListManager->GenerateWeaponCards();
    const auto summary = _onWeaponShopSummaryRequested->RaiseEvent(_currentSelectedWeaponType);
    // The selection outlives a visit, so it may still be a gun that was only looked at. A missing
    // summary counts as not owned.
    if (!summary || !summary->weaponUpgrade->bought) _currentSelectedWeaponType = _initialSelectedWeaponType;
    UpdateUpgradePanelUI();
    _onShopPanelStatus->RaiseEvent(true);
    if (const auto analytics = Analytics::EventBusinessHandler::InstanceOrWarn("the visit")) {
        analytics->ShopEventBusiness()->ShopVisit();
    }
}

void UpgradePanelManager::PanelClose() {
    // Hidden before the announcement, so a listener that asks for the shop status in response is
    // already told false.
    _panelGO->SetActive(false);
    _onShopPanelStatus->RaiseEvent(false);
    _armoryButtonNewSignManager->CheckAndUpdateArmorySignObject();
    _onSave->RaiseEvent();
}

// Refreshes the views from fresh answers for the selected gun. Callers change the selection or
// announce a purchase first, since whatever is raised after this call is not reflected until the
// next refresh.
void UpgradePanelManager::UpdateUpgradePanelUI() {
    if (!_onShopStatusRequest->RaiseEvent()) return;
    const Channels::Gun gun = _currentSelectedWeaponType;
    const PricingData* buy = _onWeaponBuyPricingDataRequested->RaiseEvent(gun);
    // A null answer makes the quote fall back to the last upgrade price it was given, or to
    // kNoCost if there was none.
    const PricingData upgrade = _quote.For(_onWeaponNextUpgradePricingDataRequested->RaiseEvent(gun), buy);

    // With no buy price the views get -1, not 0, so a missing price stays distinct from a free
    // gun.
    const int buyCost = buy ? buy->price : UpgradeQuote::kNoCost;
    _upgradePanelCurrentWeaponHandler->UpdatePanel(gun, upgrade.price, buyCost);
    _upgradePanelWeaponListManager->UpdatePanel();
    _upgradePanelButtonManager->InitializeButtonStatus(_onWeaponShopSummaryRequested->RaiseEvent(gun),
                                                       upgrade.currencyType, upgrade.price, buyCost);
    _mainMenuUpgradePanelManager->UpdateMainMenuUpgradePanelUI();
}

void UpgradePanelManager::EquipWeapon(const Channels::Gun& weaponType) {
    Engine::LogInfo("EquipWeapon");
    _currentSelectedWeaponType = weaponType;
    // The two trailing flags are what listeners receive as sendEvent and doWithRewarded: an equip
    // asks for its sound but for no event, and involves no video.
    _changeMainWeapon->RaiseEvent(weaponType, /*needSound=*/true, false, false);
    UpdateUpgradePanelUI();
}

// The null test comes first because BuyItem takes the price by reference. A gun without a price
// therefore fails like a refused payment, and callers need only one condition.
bool UpgradePanelManager::Pay(const PricingData* price) const {
    return price && _weaponBuyOrUpgradeController->BuyItem(*price);
}

void UpgradePanelManager::CheckWalletAndUpdateWeapon() {
    if (Pay(_onWeaponNextUpgradePricingDataRequested->RaiseEvent(_currentSelectedWeaponType))) {
        UpdateWeaponAndUpgradePanel(Payment::Currency);
    }
}

void UpgradePanelManager::CheckWalletAndUpdateWeaponOnMenu() {
    const Channels::Gun gun = _onMainWeaponRequested->RaiseEvent();
    // The main gun is tested before its price is requested, so with no main gun neither the price
    // channel nor the wallet is touched.
    if (gun && Pay(_onWeaponNextUpgradePricingDataRequested->RaiseEvent(gun))) {
        UpdateWeaponAndUpgradePanelOnMenu(Payment::Currency);
    }
}

void UpgradePanelManager::CheckWalletAndBuyWeapon() {
    if (Pay(_onWeaponBuyPricingDataRequested->RaiseEvent(_currentSelectedWeaponType))) BuyWeapon(Payment::Currency);
}

// Only a success action is supplied; the empty second one means that a failed video changes
// nothing here. The gun is not passed along: the success callback reads the selection when it
// runs.
void UpgradePanelManager::UpdateWeaponAndUpgradePanelWithRewarded() {
    _onRewardedRequested->RaiseEvent({this, &Self::UpdateWeaponAndUpgradePanelWithRewardedSuccesEvent}, {},
                                     kUpgradePlacement);
}

void UpgradePanelManager::UpdateWeaponAndUpgradePanelWithRewardedOnMenu() {
    _onRewardedRequested->RaiseEvent({this, &Self::UpdateWeaponAndUpgradePanelOnMenuWithRewardedSuccesEvent}, {},
                                     kUpgradePlacement);
}

void UpgradePanelManager::BuyWeaponWithRewarded() {
    _onRewardedRequested->RaiseEvent({this, &Self::BuyWeaponWithRewardedAndSendEvent}, {}, kBuyPlacement);
}

// Shared by the armory and the menu, which differ in the gun and in the place reported. It
// refreshes no view, so each caller follows it with its own refresh.
void UpgradePanelManager::Upgrade(const Channels::Gun& weaponType, Payment payment, std::string_view place) const {
    _onWeaponUpgraded->RaiseEvent(weaponType, /*needSound=*/true, /*sendEvent=*/true, payment == Payment::Video, place);
    Vibrate(_vibrationType);
}

void UpgradePanelManager::UpdateWeaponAndUpgradePanel(Payment payment) {
    Upgrade(_currentSelectedWeaponType, payment, "on_shop");
    UpdateUpgradePanelUI();
}

// Asks for the main gun anew, because the video callback arrives without one. Only the menu's view
// is refreshed, as the armory's selection plays no part.
void UpgradePanelManager::UpdateWeaponAndUpgradePanelOnMenu(Payment payment) {
    Upgrade(_onMainWeaponRequested->RaiseEvent(), payment, "on_menu");
    _mainMenuUpgradePanelManager->UpdateMainMenuUpgradePanelUI();
}

// Announces the purchase of the selected gun without raising the change of main weapon itself. The
// refresh comes last so that its price and summary requests follow the announcement.
void UpgradePanelManager::BuyWeapon(Payment payment) {
    Vibrate(_vibrationType);
    _onWeaponBought->RaiseEvent(_currentSelectedWeaponType, /*needSound=*/true, /*sendEvent=*/true,
                                payment == Payment::Video);
    UpdateUpgradePanelUI();
}

}  // namespace Game
