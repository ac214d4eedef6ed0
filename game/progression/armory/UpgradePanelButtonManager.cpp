/*
 * Chooses which buy or upgrade button is visible, in the armory and on the main menu. The armory
 * side stores the selected gun's summary and costs in `InitializeButtonStatus`, and
 * `UpdateButtonStatus` works from that stored state. The menu side takes everything as arguments
 * and leaves the stored selection alone. Both ask the same channel whether the wallet covers a
 * price.
 */
#include "game/progression/armory/UpgradePanelButtonManager.h"

#include "engine/assets/Fields.h"
#include "game/progression/unlock/WeaponShopSummary.h"

namespace Game {

void UpgradePanelButtonManager::Describe(Engine::Fields<UpgradePanelButtonManager>& fields) {
    using Self = UpgradePanelButtonManager;
    fields.Add("buyButton", &Self::_buyButton).Required();
    fields.Add("buyButtonRewarded", &Self::_buyButtonRewarded).Required();
    fields.Add("upgradeButton", &Self::_upgradeButton).Required();
    fields.Add("upgradeButtonRewarded", &Self::_upgradeButtonRewarded).Required();
    fields.Add("mainMenuUpgradeButton", &Self::_mainMenuUpgradeButton).Required();
    fields.Add("mainMenuUpgradeButtonRewarded", &Self::_mainMenuUpgradeButtonRewarded).Required();
    fields.Add("_haveEnoughMoneyCheck", &Self::_haveEnoughMoneyCheck).Required();
}

void UpgradePanelButtonManager::InitializeButtonStatus(std::shared_ptr<WeaponShopSummary> weaponShopSummary,
                                                       Channels::CurrencyKind currencyTypeSO, int nextUpgradeCost,
                                                       int buyCost) {
    // Shares ownership of the summary, so `UpdateButtonStatus` can run again later without
    // arguments. All four values must be stored before the call below reads them.
    _currentWeaponShopSummary = std::move(weaponShopSummary);
    _currencyTypeSO = currencyTypeSO;
    _nextUpgradeCost = nextUpgradeCost;
    _buyCost = buyCost;
    UpdateButtonStatus();
}

void UpgradePanelButtonManager::UpdateButtonStatus() const {
    const auto& summary = _currentWeaponShopSummary;
    // Before the first selection the summary is null. `open` is then false, the later conditions
    // never touch the pointer, and all four buttons are hidden.
    const bool open = summary && summary->weaponShopStatus != WeaponShopStatus::Locked;
    const bool forSale = open && !summary->weaponUpgrade->bought;
    // `forSale` and `upgradable` exclude each other, and a gun at its maximum level is neither
    // once bought.
    const bool upgradable = open && !forSale && !summary->weaponUpgrade->isMaxLevel;
    // The wallet is asked only when an upgrade exists. For an owned gun with an upgrade at 300, a
    // yes shows the plain upgrade button and a no the rewarded one.
    const bool affordable = upgradable && _haveEnoughMoneyCheck->RaiseEvent(_currencyTypeSO, _nextUpgradeCost);
    // At most one of these four arguments is true.
    ShowButtons(/*showBuyButton=*/false, forSale, affordable, upgradable && !affordable);
}

void UpgradePanelButtonManager::ShowButtons(bool showBuyButton, bool showBuyButtonRewarded, bool showUpgradeButton,
                                            bool showUpgradeButtonRewarded) const {
    _buyButton->SetActive(showBuyButton);
    _buyButtonRewarded->SetActive(showBuyButtonRewarded);
    _upgradeButton->SetActive(showUpgradeButton);
    _upgradeButtonRewarded->SetActive(showUpgradeButtonRewarded);
}

void UpgradePanelButtonManager::UpdateButtonStatusOnMainMenu(const WeaponShopSummary& weaponShopSummary,
                                                             Channels::CurrencyKind currencyTypeSO, int price) const {
    // At the maximum level both menu buttons are hidden. Otherwise exactly one shows, depending on
    // the wallet's answer.
    const bool upgradable = !weaponShopSummary.weaponUpgrade->isMaxLevel;
    const bool affordable = upgradable && _haveEnoughMoneyCheck->RaiseEvent(currencyTypeSO, price);
    _mainMenuUpgradeButton->SetActive(affordable);
    _mainMenuUpgradeButtonRewarded->SetActive(upgradable && !affordable);
}

}  // namespace Game
