/*
 * Binds a gun asset's fields and checks the one number that its star count depends on.
 */
#include "game/progression/guns/WeaponTypeSO.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Sprite.h"

namespace Game {

void WeaponTypeSO::Describe(Engine::Fields<WeaponTypeSO>& fields) {
    fields.Base<IDSO>();
    fields.Add("weaponRef", &WeaponTypeSO::weaponRef);
    fields.Add("sprite", &WeaponTypeSO::sprite);
    fields.Add("maxUpgradeForStar", &WeaponTypeSO::maxUpgradeForStar);
    fields.Add("weaponName", &WeaponTypeSO::weaponName);
}

void WeaponTypeSO::OnLoad(const Engine::Reader& reader) {
    // StarsAt divides by this value, so zero must not get through. With 6, level 4 gives 5 / 6 = 0
    // stars and level 5 gives 6 / 6 = 1.
    if (maxUpgradeForStar < 1) reader.At("maxUpgradeForStar").Fail("a star takes at least one upgrade");
}

}  // namespace Game
