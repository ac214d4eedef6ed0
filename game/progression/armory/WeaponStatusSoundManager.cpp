/*
 * Listens to three weapon channels and plays the sound assigned to each. The handlers share the
 * channels' parameter list but use only needSound, and all pass through PlayIfAsked, so the sender
 * decides whether anything is heard.
 */
#include "game/progression/armory/WeaponStatusSoundManager.h"

#include "engine/assets/Fields.h"
#include "game/shared/audio/SoundManager.h"

namespace Game {

void WeaponStatusSoundManager::Describe(Engine::Fields<WeaponStatusSoundManager>& fields) {
    using Self = WeaponStatusSoundManager;
    // The sounds are not marked Required, unlike the channels, which OnEnable needs in order to
    // listen.
    fields.Add("_onWeaponUpgradedSound", &Self::_onWeaponUpgradedSound);
    fields.Add("_onWeaponBoughtSound", &Self::_onWeaponBoughtSound);
    fields.Add("_onWeaponEquippedSound", &Self::_onWeaponEquippedSound);
    fields.Add("_onWeaponUpgraded", &Self::_onWeaponUpgraded).Required();
    fields.Add("_onWeaponBought", &Self::_onWeaponBought).Required();
    fields.Add("_onChangeMainWeapon", &Self::_onChangeMainWeapon).Required();
}

void WeaponStatusSoundManager::OnEnable() {
    // Each channel gets its own handler because the arguments do not tell an upgrade from a
    // purchase or an equip.
    Listen(_onWeaponUpgraded, &WeaponStatusSoundManager::OnWeaponUpgraded);
    Listen(_onWeaponBought, &WeaponStatusSoundManager::OnWeaponBought);
    Listen(_onChangeMainWeapon, &WeaponStatusSoundManager::OnchangeMainWeapon);
}

void WeaponStatusSoundManager::OnWeaponUpgraded(Channels::Gun /*weaponType*/, bool needSound, bool /*sendEvent*/,
                                                bool /*doWithRewarded*/, std::string_view /*upgradePlace*/) const {
    PlayIfAsked(needSound, _onWeaponUpgradedSound);
}

void WeaponStatusSoundManager::OnWeaponBought(Channels::Gun /*weaponType*/, bool needSound, bool /*sendEvent*/,
                                              bool /*doWithRewarded*/, std::string_view /*upgradePlace*/) const {
    PlayIfAsked(needSound, _onWeaponBoughtSound);
}

void WeaponStatusSoundManager::OnchangeMainWeapon(Channels::Gun /*weaponType*/, bool needSound, bool /*sendEvent*/,
                                                  bool /*doWithRewarded*/, std::string_view /*upgradePlace*/) const {
    PlayIfAsked(needSound, _onWeaponEquippedSound);
}

// The single place where the flag is tested: false leaves the announcement silent, true plays the
// given sound on behalf of this component.
void WeaponStatusSoundManager::PlayIfAsked(bool needSound, const Engine::Ref<AudioEvent>& sound) const {
    if (needSound) PlaySound(*this, sound);
}

}  // namespace Game
