/*
 * Reads the gun list and finds guns by guid, scanning from the front, so the first of several guns
 * with one guid wins.
 */
#include "game/progression/guns/WeaponTypeBringer.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void WeaponTypeBringer::Describe(Engine::Fields<WeaponTypeBringer>& fields) {
    fields.Add("_weaponTypes", &WeaponTypeBringer::_weaponTypes).Required();
}

Channels::Gun WeaponTypeBringer::GetWeaponType(std::string_view weaponTypeKey) const {
    for (const Channels::Gun& gun : _weaponTypes) {
        if (gun->Guid() == weaponTypeKey) return gun;
    }
    return {};
}

}  // namespace Game
