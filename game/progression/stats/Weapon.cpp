/*
 * Binds a gun's kind and its stat manager to data; neither field is marked as required.
 */
#include "game/progression/stats/Weapon.h"

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void Weapon::Describe(Engine::Fields<Weapon>& fields) {
    fields.Add("weaponTypeSO", &Weapon::weaponTypeSO);
    fields.Add("_weaponStatManager", &Weapon::_weaponStatManager);
}

}  // namespace Game
