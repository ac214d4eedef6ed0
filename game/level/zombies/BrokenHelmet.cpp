/*
 * Wears a helmet down in each frame, then hides the worn one and throws the loose one off.
 */
#include "game/level/zombies/BrokenHelmet.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/props/Debris.h"
#include "game/level/zombies/Limb.h"

namespace Game {

void BrokenHelmet::Describe(Engine::Fields<BrokenHelmet>& fields) {
    fields.Add("_limb", &BrokenHelmet::_limb).Required();
    fields.Add("_helmet", &BrokenHelmet::_helmet).Required();
    fields.Add("_helmetSkinnedMesh", &BrokenHelmet::_helmetSkinnedMesh).Required();
}

void BrokenHelmet::OnStart() {
    // Cut to a whole number: a limb health of 25 gives 12.
    _durability = _limb->limbHealth / 2;
}

void BrokenHelmet::DestroyHelmet() {
    constexpr Engine::Vec3 kPush{-2, 5, 2};
    if (_isBroken) return;
    // The damage is not cleared here. While it stays at 5, a durability of 12 goes to 7, 2 and -3,
    // and the helmet breaks in the third frame.
    _durability -= _limb->currentDamage;
    if (_durability > 0) return;
    _isBroken = true;
    Debris::Release(*_helmet);
    _helmetSkinnedMesh->SetActive(false);
    _helmet->GetComponent<Engine::Rigidbody>()->AddForce(kPush);
}

void BrokenHelmet::Check(const Engine::Reader& reader) {
    Debris::CheckParts({_helmet}, reader);
}

}  // namespace Game
