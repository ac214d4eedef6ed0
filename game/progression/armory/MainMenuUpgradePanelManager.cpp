/*
 * Refreshes the menu's upgrade panel for the main gun whenever the tap-to-play channel fires. Data
 * is pulled through request channels in sequence: the gun, its shop summary, then its prices.
 * `_quote` reduces the prices to one price and currency, and the results go to the views for the
 * gun, the buttons and the stat texts.
 */
#include "game/progression/armory/MainMenuUpgradePanelManager.h"

#include "engine/assets/Fields.h"
#include "game/progression/armory/UpgradePanelButtonManager.h"
#include "game/progression/armory/UpgradePanelCurrentWeaponHandler.h"
#include "game/progression/bars/StatTextBarController.h"

namespace Game {

void MainMenuUpgradePanelManager::Describe(Engine::Fields<MainMenuUpgradePanelManager>& fields) {
    using Self = MainMenuUpgradePanelManager;
    fields.Add("_upgradePanelButtonManager", &Self::_upgradePanelButtonManager).Required();
    fields.Add("_upgradePanelCurrentWeaponHandler", &Self::_upgradePanelCurrentWeaponHandler).Required();
    fields.Add("_mainMenuStatTextBarController", &Self::_mainMenuStatTextBarController).Required();
    // The channels are marked required because the update raises them without a null check.
    fields.Add("_onMainWeaponRequested", &Self::_onMainWeaponRequested).Required();
    fields.Add("_onWeaponShopSummaryRequested", &Self::_onWeaponShopSummaryRequested).Required();
    fields.Add("_onWeaponNextUpgradePricingDataRequested", &Self::_onWeaponNextUpgradePricingDataRequested).Required();
    fields.Add("_onWeaponBuyPricingDataRequested", &Self::_onWeaponBuyPricingDataRequested).Required();
    fields.Add("_onTapToPlayReadyToClick", &Self::_onTapToPlayReadyToClick).Required();
}

void MainMenuUpgradePanelManager::OnEnable() {
    Listen(_onTapToPlayReadyToClick, &MainMenuUpgradePanelManager::UpdateMainMenuUpgradePanelUI);
}

void MainMenuUpgradePanelManager::UpdateMainMenuUpgradePanelUI() {
    const Channels::Gun gun = _onMainWeaponRequested->RaiseEvent();
    // No gun means no summary request. In either case of a missing answer the method returns early
    // and the panel keeps what it last showed.
    const auto summary = gun ? _onWeaponShopSummaryRequested->RaiseEvent(gun) : nullptr;
    if (!summary) return;

    // The cost label and the wallet check below both use this one result, so the price shown is
    // the price tested.
    const auto upgrade = _quote.For(_onWeaponNextUpgradePricingDataRequested->RaiseEvent(gun),
                                    _onWeaponBuyPricingDataRequested->RaiseEvent(gun));
    _upgradePanelCurrentWeaponHandler->UpdatePanelOnMainMenu(*summary, gun, upgrade.price);
    _upgradePanelButtonManager->UpdateButtonStatusOnMainMenu(*summary, upgrade.currencyType, upgrade.price);
    _mainMenuStatTextBarController->UpdateStatBarTexts(gun, /*needNextStatInfo=*/true);
}

}  // namespace Game
