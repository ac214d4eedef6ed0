#include "game/level/gun/BaseWeapon.h"
#include "game/level/gun/WeaponManager.h"

namespace Game {

void WeaponManager::StartReload() {
    reload = true;
    const bool singleShot = currentWeapon && currentWeapon->singleShotWeapon;
    SetBool(currentAmmo > 0 || singleShot ? _reloadId : _emptyReloadId, true);
}

void WeaponManager::EndReload() {
    StopReloading();
    FillMagazine(ammo == AmmoTypes::_5_56 || ammo == AmmoTypes::_7_62 || ammo == AmmoTypes::_9mm);
}

// The shell that fills the magazine frees the gun at once but leaves the flags set: the loop plays one pass more, which
// finds the magazine full and ends it. A clip shows its shell only after this event, so that this pass shows none.
void WeaponManager::ShotgunReload() {
    if (currentAmmo >= maxAmmo) return StopReloading();
    reload = true;
    SetBool(currentAmmo <= 0 ? _emptyReloadId : _reloadId, true);
    ++currentAmmo;
    if (currentAmmo >= maxAmmo) reload = false;
}

void WeaponManager::RevolverReload() {
    StopReloading();
    FillMagazine(ammo == AmmoTypes::_45cal);
}

void WeaponManager::StopReloading() {
    reload = false;
    SetBool(_reloadId, false);
    SetBool(_emptyReloadId, false);
}

void WeaponManager::FillMagazine(bool fromReserve) {
    const int amount = SetReloadAmount(totalAmmo);
    currentAmmo += amount;
    if (fromReserve) Reserve() -= amount;
}

int& WeaponManager::Reserve() {
    switch (ammo) {
        case AmmoTypes::_5_56: return _ammo556;
        case AmmoTypes::_7_62: return _ammo762;
        case AmmoTypes::_45cal: return _ammo45cal;
        case AmmoTypes::_12ga: return _ammo12ga;
        case AmmoTypes::_9mm: break;
    }
    return _ammo9mm;
}

}  // namespace Game
