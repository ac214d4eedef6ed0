/*
 * Shows one gun's picture, stars, status background and new sign, and turns a tap into a selection
 * or an equip. Setup must run before a tap is handled, since the tap uses the gun, status and
 * summary stored there. A tap makes the armory refresh, which comes back through the list to Setup
 * on the cards while the panel is open.
 */
#include "game/progression/armory/WeaponCard.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/progression/armory/Stars.h"
#include "game/progression/armory/UpgradePanelManager.h"
#include "game/progression/guns/ShopWeaponDataSO.h"
#include "game/shared/audio/VibrationManager.h"

namespace Game {

void WeaponCard::Describe(Engine::Fields<WeaponCard>& fields) {
    fields.Add("_vibrationType", &WeaponCard::_vibrationType);
    fields.Add("_starsGO", &WeaponCard::_starsGO).Required();
    fields.Add("_weaponCardBackgrounds", &WeaponCard::_weaponCardBackgrounds).Required();
    fields.Add("_weaponCardBackground", &WeaponCard::_weaponCardBackground).Required();
    fields.Add("_weaponImage", &WeaponCard::_weaponImage).Required();
    fields.Add("_cardButton", &WeaponCard::_cardButton);
    fields.Add("_signOBJ", &WeaponCard::_signOBJ).Required();
    fields.Add("_onAddVisitedWeapoStatus", &WeaponCard::_onAddVisitedWeapoStatus).Required();
    fields.Add("_onGetVisitedWeaponStatus", &WeaponCard::_onGetVisitedWeaponStatus).Required();
    fields.Add("_onSwappingRequest", &WeaponCard::_onSwappingRequest).Required();

    fields.Method("RegisterCurrentShopData", &WeaponCard::RegisterCurrentShopData);
}

void WeaponCard::Check(const Engine::Reader& reader) {
    // The status serves as index into the backgrounds, so the list must reach at least as far as
    // Equipped.
    if (_weaponCardBackgrounds.size() <= static_cast<std::size_t>(WeaponShopStatus::Equipped)) {
        reader.At("_weaponCardBackgrounds").Fail("needs three: available, locked and equipped");
    }
}

void WeaponCard::Setup(const ShopData& shopData) {
    _shopData = shopData;
    _weaponType = shopData.shopWeaponData->weaponTypeSO;
    _weaponImage->SetSprite(_weaponType->sprite);
    CheckStars(shopData);
    SwitchWeaponShopStatus(shopData.weaponShopSummary->weaponShopStatus);
    // Needs the gun and the status stored above: the visited request is made for _weaponType. The
    // sign shows only on an available gun that has not been visited.
    SetSignObject(_weaponShopStatus == WeaponShopStatus::Available && !GetSignObjectStatus());
}

void WeaponCard::CheckStars(const ShopData& shopData) const {
    ShowStars(_starsGO, *shopData.weaponShopSummary, *shopData.shopWeaponData->weaponTypeSO);
}

void WeaponCard::SwitchWeaponShopStatus(WeaponShopStatus weaponShopStatus) {
    _weaponShopStatus = weaponShopStatus;
    _weaponCardBackground->SetSprite(_weaponCardBackgrounds.at(static_cast<std::size_t>(weaponShopStatus)));
}

void WeaponCard::RegisterCurrentShopData() {
    if (_onSwappingRequest->RaiseEvent()) return;
    // Raised ahead of the refresh below, in which Setup asks for the visited status again and
    // decides on the sign.
    if (_weaponShopStatus == WeaponShopStatus::Available)
        _onAddVisitedWeapoStatus->RaiseEvent(_weaponType, false, false, false);

    const auto armory = UpgradePanelManager::Instance();
    // Ownership decides here, not the shop status. An owned gun is equipped, and EquipWeapon
    // selects and refreshes by itself; any other is only selected, so the refresh must be asked
    // for.
    if (_shopData.weaponShopSummary->weaponUpgrade->bought) {
        armory->EquipWeapon(_weaponType);
    } else {
        armory->SetCurrentShopWeaponData(_weaponType);
        armory->UpdateUpgradePanelUI();
    }
    Vibrate(_vibrationType);
}

}  // namespace Game
