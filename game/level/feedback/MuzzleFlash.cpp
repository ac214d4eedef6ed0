/*
 * Shows the flash object and plays the casing effect when a shot's event calls in by name, and
 * hides the flash on a second event.
 */
#include "game/level/feedback/MuzzleFlash.h"

#include "engine/assets/Fields.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Game {

void MuzzleFlash::Describe(Engine::Fields<MuzzleFlash>& fields) {
    fields.Add("muzzleFlash", &MuzzleFlash::_muzzleFlash).Required();
    fields.Add("bulletCasingParticle", &MuzzleFlash::_bulletCasingParticle);
    fields.Method("ActiveMuzzleFlashh", &MuzzleFlash::ActiveMuzzleFlashh);
    fields.Method("DeactiveMuzzleFlash", &MuzzleFlash::DeactiveMuzzleFlash);
}

void MuzzleFlash::ActiveMuzzleFlashh() const {
    _muzzleFlash->SetActive(true);
    // The casing effect is optional, so a gun without one still flashes.
    if (_bulletCasingParticle) _bulletCasingParticle->Play();
}

}  // namespace Game
