/*
 * Keeps track of the player's main gun and announces its changes. A request to change it, a
 * restored save and the search for a fallback all end in `EquipWeapon`, which stores the gun and
 * raises the events. Only a requested change also announces the removal of the previous gun.
 */
#include "game/progression/guns/PlayerMainWeaponController.h"

#include <ranges>

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponTypeBringer.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgrade.h"

namespace Game {

void PlayerMainWeaponController::Describe(Engine::Fields<PlayerMainWeaponController>& fields) {
    using Self = PlayerMainWeaponController;
    fields.Add("_changeMainWeapon", &Self::_changeMainWeapon).Required();
    fields.Add("_onMainWeaponRequested", &Self::_onMainWeaponRequested).Required();
    fields.Add("_onWeaponRemoved", &Self::_onWeaponRemoved).Required();
    fields.Add("_onWeaponEquipped", &Self::_onWeaponEquipped).Required();
    fields.Add("_onAddVisitedWeapoStatus", &Self::_onAddVisitedWeapoStatus).Required();
    fields.Add("_onWeaponUpgradeRequested", &Self::_onWeaponUpgradeRequested).Required();
}

void PlayerMainWeaponController::OnEnable() {
    Listen(_changeMainWeapon, &PlayerMainWeaponController::OnMainWeaponChanged);
    Listen(_onMainWeaponRequested, &PlayerMainWeaponController::OnMainWeaponRequested);
}

std::string_view PlayerMainWeaponController::MainWeaponKey() const {
    // Without a main gun the key is empty, which lets the comparison with a requested gun work
    // before one is equipped.
    return _mainWeapon ? std::string_view(_mainWeapon->Guid()) : std::string_view();
}

void PlayerMainWeaponController::OnMainWeaponChanged(Channels::Gun weaponType, bool needSound, bool sendEvent,
                                                     bool doWithRewarded, std::string_view place) {
    // Choosing the gun that is already in use raises no events.
    if (weaponType->Guid() == MainWeaponKey()) return;
    // The removal goes out while the old gun is still stored. The caller's flags and place go to
    // this event alone.
    if (_mainWeapon) _onWeaponRemoved->RaiseEvent(_mainWeapon, needSound, sendEvent, doWithRewarded, place);
    EquipWeapon(weaponType);
}

void PlayerMainWeaponController::EquipWeapon(const Channels::Gun& weaponType) {
    // The gun is stored first, so a listener that asks for the main gun during either event gets
    // the new one.
    _mainWeapon = weaponType;
    _onWeaponEquipped->RaiseEvent(weaponType, false, false, false);
    _onAddVisitedWeapoStatus->RaiseEvent(weaponType, false, false, false);
}

bool PlayerMainWeaponController::EnsureMainWeapon() {
    if (_mainWeapon) return true;
    // The search runs from the end of the list, so the last bought gun wins: of three guns with
    // the first two bought, the second is equipped.
    for (const Channels::Gun& gun : WeaponTypeBringer::Instance()->WeaponTypes() | std::views::reverse) {
        const auto record = _onWeaponUpgradeRequested->RaiseEvent(gun);
        // A gun without a record counts as not bought.
        if (!record || !record->bought) continue;
        EquipWeapon(gun);
        return true;
    }
    return false;
}

void PlayerMainWeaponController::RestoreState(const Engine::Value& state) {
    // A saved key that matches no gun changes nothing, which leaves `EnsureMainWeapon` to find one
    // later.
    if (const Channels::Gun gun = WeaponTypeBringer::Instance()->GetWeaponType(state.As<std::string>()))
        EquipWeapon(gun);
}

}  // namespace Game
