/*
 * Binds a stat kind's name and picture to the asset reader; neither is marked as required.
 */
#include "game/progression/guns/WeaponStatTypeSO.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Sprite.h"

namespace Game {

void WeaponStatTypeSO::Describe(Engine::Fields<WeaponStatTypeSO>& fields) {
    fields.Add("statName", &WeaponStatTypeSO::statName);
    fields.Add("statImg", &WeaponStatTypeSO::statImg);
}

}  // namespace Game
