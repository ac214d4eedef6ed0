/*
 * Fills the panel with the next gun whenever it is enabled, and gives that gun for a rewarded
 * video. The picture, the name and the armory's selection are set together, so the later purchase
 * matches what is shown. A watched video leads to BuyWeaponOnNewGunPanel, which buys and then
 * leaves the level.
 */
#include "game/level/endscreens/CompleteNewGunUIManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/level/endscreens/CompleteNewGunManager.h"
#include "game/progression/armory/UpgradePanelManager.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/unlock/WeaponProgressManager.h"

namespace Game {

void CompleteNewGunUIManager::Describe(Engine::Fields<CompleteNewGunUIManager>& fields) {
    using Self = CompleteNewGunUIManager;
    fields.Add("_weaponIMG", &Self::_weaponIMG).Required();
    fields.Add("_weaponName", &Self::_weaponName).Required();
    fields.Add("_upgradePanelManager", &Self::_upgradePanelManager).Required();
    fields.Add("_completeNewGunManager", &Self::_completeNewGunManager).Required();
    fields.Add("_onRewardedRequested", &Self::_onRewardedRequested).Required();
    fields.Method("TriggerRewarded", &Self::TriggerRewarded);
}

void CompleteNewGunUIManager::GetNextWeaponImage() {
    // The level index has not moved on yet, so the next gun is the one that this level has opened.
    const WeaponProgressData* offer = WeaponProgressManager::Instance()->GetNextWeapon();
    // With no gun to offer, the image, the name and the armory's selection stay as they were.
    if (!offer) return;
    _weaponIMG->SetSprite(offer->weaponType->sprite);
    _weaponName->SetText(offer->weaponType->weaponName);
    _upgradePanelManager->SetCurrentShopWeaponData(offer->weaponType);
}

void CompleteNewGunUIManager::TriggerRewarded() {
    // The second callback is empty because the request changes no state here that a failed video
    // would have to undo.
    _onRewardedRequested->RaiseEvent({this, &CompleteNewGunUIManager::BuyWeaponOnNewGunPanel}, {},
                                     "Rewarded_Lootbox_Weapon");
}

void CompleteNewGunUIManager::BuyWeaponOnNewGunPanel() {
    // The purchase comes before the next call, which asks for the following level.
    _upgradePanelManager->BuyWeaponWithRewardedAndSendEvent();
    _completeNewGunManager->CompleteCommandAndTriggerNextLevel();
}

}  // namespace Game
