/*
 * Copies the stomach's health into a public field on each update, so that `Limb::OnTriggerStay`
 * can read it from the trigger's own object without knowing about `ExplosionLimb`.
 */
#include "game/level/zombies/GetStomachHealth.h"

#include "engine/assets/Fields.h"
#include "game/level/zombies/ExplosionLimb.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {

void GetStomachHealth::Describe(Engine::Fields<GetStomachHealth>& fields) {
    fields.Add("_explosionStomach", &GetStomachHealth::_explosionStomach).Required();
}

void GetStomachHealth::OnUpdate() {
    stomachHealth = _explosionStomach->LimbHealth();
}

void GetStomachHealth::Check(const Engine::Reader& reader) {
    Checks::NeedsTag(Owner(), Tags::kExplosionArea, reader);
}

}  // namespace Game
