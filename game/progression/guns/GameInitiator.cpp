/*
 * Announces each starting gun as bought, with a saved flag to keep this from being repeated on
 * later runs.
 */
#include "game/progression/guns/GameInitiator.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/PlayerMainWeaponController.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void GameInitiator::Describe(Engine::Fields<GameInitiator>& fields) {
    fields.Add("_initiallyOwnedWeapons", &GameInitiator::_initiallyOwnedWeapons).Required();
    fields.Add("_onWeaponBought", &GameInitiator::_onWeaponBought).Required();
    fields.Add("_mainWeaponController", &GameInitiator::_mainWeaponController);
}

void GameInitiator::Initialize() {
    // `EnsureMainWeapon` may itself equip a gun that is already bought; only when it finds none
    // are the guns granted again. Without a controller the flag alone decides.
    if (_initialized && (!_mainWeaponController || _mainWeaponController->EnsureMainWeapon())) return;
    GiveInitialWeapons();
    _initialized = true;
}

void GameInitiator::GiveInitialWeapons() const {
    for (const Channels::Gun& gun : _initiallyOwnedWeapons) _onWeaponBought->RaiseEvent(gun, false, false, false);
}

}  // namespace Game
