#include "game/progression/armory/WeaponStatusSoundManager.h"

#include "engine/assets/Fields.h"
#include "game/level/audio/SoundManager.h"

namespace Game {

void WeaponStatusSoundManager::Describe(Engine::Fields<WeaponStatusSoundManager>& fields) {
    using Self = WeaponStatusSoundManager;
    fields.Add("_onWeaponUpgradedSound", &Self::_onWeaponUpgradedSound);
    fields.Add("_onWeaponBoughtSound", &Self::_onWeaponBoughtSound);
    fields.Add("_onWeaponEquippedSound", &Self::_onWeaponEquippedSound);
    fields.Add("_onWeaponUpgraded", &Self::_onWeaponUpgraded).Required();
    fields.Add("_onWeaponBought", &Self::_onWeaponBought).Required();
    fields.Add("_onChangeMainWeapon", &Self::_onChangeMainWeapon).Required();
}

void WeaponStatusSoundManager::OnEnable() {
    PlayOn(*_onWeaponUpgraded, _onWeaponUpgradedSound);
    PlayOn(*_onWeaponBought, _onWeaponBoughtSound);
    PlayOn(*_onChangeMainWeapon, _onWeaponEquippedSound);
}

void WeaponStatusSoundManager::PlayOn(Channels::WeaponTypeEventChannelSO& channel, Engine::Ref<AudioEvent> sound) {
    Listen(channel, [this, sound](Channels::Gun /*gun*/, bool needSound, auto...) {
        if (needSound) PlaySound(*this, sound);
    });
}

}  // namespace Game
