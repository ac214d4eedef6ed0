/*
 * Draws one gun's picture, price, stars and stats, with separate widgets for the armory and the
 * main menu. `UpdatePanel` requests the gun's summary itself and derives from it whether the gun
 * is locked or owned, which decides what is visible. `UpdatePanelOnMainMenu` is handed the summary
 * by its caller. Both paths share the cost format and the star rule, and neither changes the
 * component's own fields.
 */
#include "game/progression/armory/UpgradePanelCurrentWeaponHandler.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/progression/armory/Stars.h"
#include "game/progression/bars/StatLevelOutController.h"
#include "game/progression/bars/StatTextBarController.h"
#include "game/progression/unlock/WeaponProgressManager.h"

namespace Game {
namespace {

// A cost of 250 reads "250$".
void ShowCost(Engine::Text& label, int cost) {
    label.SetText(std::to_string(cost) + "$");
}

}  // namespace

void UpgradePanelCurrentWeaponHandler::Describe(Engine::Fields<UpgradePanelCurrentWeaponHandler>& fields) {
    using Self = UpgradePanelCurrentWeaponHandler;
    fields.Add("_mainMenuStarsGO", &Self::_mainMenuStarsGO).Required();
    // The one field here that is not required, which is why `UpdatePanelOnMainMenu` tests it
    // before use.
    fields.Add("_mainMenuWeaponImage", &Self::_mainMenuWeaponImage);
    fields.Add("_mainMenuUpdateCostText", &Self::_mainMenuUpdateCostText).Required();
    fields.Add("_mainMenuStatLevelOutController", &Self::_mainMenuStatLevelOutController).Required();
    fields.Add("_starsGO", &Self::_starsGO).Required();
    fields.Add("_startsParent", &Self::_startsParent).Required();
    fields.Add("_statLevelOutController", &Self::_statLevelOutController).Required();
    fields.Add("_requiredLevelText", &Self::_requiredLevelText).Required();
    fields.Add("_requiredLevelOBJ", &Self::_requiredLevelOBJ).Required();
    fields.Add("_weaponNameText", &Self::_weaponNameText).Required();
    fields.Add("_statTextBarController", &Self::_statTextBarController).Required();
    fields.Add("updateCostText", &Self::_updateCostText).Required();
    fields.Add("buyCostText", &Self::_buyCostText).Required();
    fields.Add("currentWeaponImage", &Self::_currentWeaponImage).Required();
    fields.Add("_onWeaponShopSummaryRequested", &Self::_onWeaponShopSummaryRequested).Required();
}

// `weaponType` must not be null, as it is dereferenced at once. Widgets that depend on the gun's
// state are set for every gun, so a switch from an owned gun to a locked one hides the stars
// again.
void UpgradePanelCurrentWeaponHandler::UpdatePanel(const Channels::Gun& weaponType, int nextUpgradeCost,
                                                   int buyCost) const {
    const auto summary = _onWeaponShopSummaryRequested->RaiseEvent(weaponType);
    // A missing summary makes both flags false: the gun is drawn with its name, picture and costs,
    // but with neither the level requirement nor the stars.
    const bool locked = summary && summary->weaponShopStatus == WeaponShopStatus::Locked;
    // `bought` counts only while the gun is not locked, so the two flags are never true together.
    const bool owned = summary && !locked && summary->weaponUpgrade->bought;

    UpdateCurrentImageWeapon(weaponType->sprite);
    _weaponNameText->SetText(weaponType->weaponName);
    // Both labels are written whatever the gun's state; which button is visible is not decided
    // here.
    UpdateUpgradeButton(nextUpgradeCost, buyCost);
    SetAndUpdateRequiredLevelText(locked, WeaponProgressManager::Instance()->GetWeaponOpenLevelIndex(weaponType));

    // Turned off for every gun before the owned branch, so the last gun's state does not stay on
    // show.
    _statLevelOutController->MaxUpgradeUIStatus(false);
    _statLevelOutController->Status(owned);
    _startsParent->SetActive(owned);
    // Guards the dereference of `summary`, because `owned` implies that it is not null.
    if (owned) {
        CheckStars(*summary, *weaponType);
        _statLevelOutController->UpdateStatLevelBars(weaponType);
    }
    // The next stat values are requested only for an owned gun; the others show their current
    // stats alone.
    _statTextBarController->UpdateStatBarTexts(weaponType, /*needNextStatInfo=*/owned);
}

void UpgradePanelCurrentWeaponHandler::UpdatePanelOnMainMenu(const WeaponShopSummary& weaponShopSummary,
                                                             const Channels::Gun& weaponTypeSO,
                                                             int nextUpgradeCost) const {
    if (_mainMenuWeaponImage) _mainMenuWeaponImage->SetSprite(weaponTypeSO->sprite);
    ShowCost(*_mainMenuUpdateCostText, nextUpgradeCost);
    // `ShowStars` reads the upgrade level through `weaponUpgrade`, so the summary passed in must
    // have one.
    CheckMainMenuStars(weaponShopSummary, *weaponTypeSO);
    _mainMenuStatLevelOutController->UpdateMainMenuStatLevelBars(weaponTypeSO);
}

void UpgradePanelCurrentWeaponHandler::UpdateCurrentImageWeapon(const Engine::Ref<Engine::Sprite>& currentIMG) const {
    _currentWeaponImage->SetSprite(currentIMG);
}

void UpgradePanelCurrentWeaponHandler::UpdateUpgradeButton(int currentUpgradeCost, int buyCost) const {
    ShowCost(*_updateCostText, currentUpgradeCost);
    ShowCost(*_buyCostText, buyCost);
}

void UpgradePanelCurrentWeaponHandler::SetAndUpdateRequiredLevelText(bool status, int requiredLevel) const {
    _requiredLevelOBJ->SetActive(status);
    // When the gun is not locked the text keeps its old value, which is harmless as its object is
    // hidden. A locked gun with a required level of 12 reads "UNLOCKS AT LEVEL 12".
    if (status) _requiredLevelText->SetText("UNLOCKS AT LEVEL " + std::to_string(requiredLevel));
}

void UpgradePanelCurrentWeaponHandler::CheckStars(const WeaponShopSummary& weaponShopSummary,
                                                  const WeaponTypeSO& weaponTypeSO) const {
    ShowStars(_starsGO, weaponShopSummary, weaponTypeSO);
}

void UpgradePanelCurrentWeaponHandler::CheckMainMenuStars(const WeaponShopSummary& weaponShopSummary,
                                                          const WeaponTypeSO& weaponTypeSO) const {
    ShowStars(_mainMenuStarsGO, weaponShopSummary, weaponTypeSO);
}

}  // namespace Game
