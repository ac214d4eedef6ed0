/*
 * Registers a gun's handling sounds as data fields, and the methods that play them under names
 * that events can call. The sounds are not marked as required, so a gun may leave some out.
 */
#include "game/level/feedback/WeaponSoundManager.h"

#include "engine/assets/Fields.h"

namespace Game {

void WeaponSoundManager::Describe(Engine::Fields<WeaponSoundManager>& fields) {
    fields.Add("_reloadStartSound", &WeaponSoundManager::_reloadStartSound);
    fields.Add("_reloadMidSound", &WeaponSoundManager::_reloadMidSound);
    fields.Add("_reloadEndSound", &WeaponSoundManager::_reloadEndSound);
    fields.Add("_boltJammerSound", &WeaponSoundManager::_boltJammerSound);
    fields.Add("_dropAmmoSound", &WeaponSoundManager::_dropAmmoSound);
    // Events find the methods by these strings, so a changed string must be changed in the
    // animations too.
    fields.Method("TriggerReloadStartSound", &WeaponSoundManager::TriggerReloadStartSound);
    fields.Method("TriggerReloadMidSound", &WeaponSoundManager::TriggerReloadMidSound);
    fields.Method("TriggerReloadEndSound", &WeaponSoundManager::TriggerReloadEndSound);
    fields.Method("TriggerBoltJammerSound", &WeaponSoundManager::TriggerBoltJammerSound);
    fields.Method("TriggerAmmoDropSound", &WeaponSoundManager::TriggerAmmoDropSound);
}

}  // namespace Game
