/*
 * Bursts a limb once its health is used up, and takes the whole zombie's health with it. Explode
 * swaps the worn meshes for loose pieces, pushes the bodies around and turns on a blast collider,
 * which EndBlast turns off one second later. Calls made while the limb still has health do nothing
 * but refresh the stored value.
 */
#include "game/level/zombies/ExplosionLimb.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/level/zombies/Limb.h"
#include "game/level/zombies/Zombie.h"
#include "game/shared/Checks.h"
#include "game/shared/audio/SoundManager.h"

namespace Game {

void ExplosionLimb::Describe(Engine::Fields<ExplosionLimb>& fields) {
    fields.Add("_limbs", &ExplosionLimb::_limbs);
    fields.Add("_limbsSkinnedMesh", &ExplosionLimb::_limbsSkinnedMesh);
    fields.Add("_explosionRadius", &ExplosionLimb::_explosionRadius);
    fields.Add("_explosionForce", &ExplosionLimb::_explosionForce);
    fields.Add("_zombie", &ExplosionLimb::_zombie);
    fields.Add("_explosionCollider", &ExplosionLimb::_explosionCollider).Required();
    fields.Add("_explosionParticle", &ExplosionLimb::_explosionParticle).Required();
    fields.Add("_zombieExplodeSound", &ExplosionLimb::_zombieExplodeSound);
}

void ExplosionLimb::OnCreate() {
    // A zombie set in the data wins, and only without one is it looked up among the parents.
    if (!_zombie) _zombie = Owner().GetComponentInParent<Zombie>();
    // The limb has to sit on the same object, which Check demands, since its health is read right
    // away.
    _limb = GetComponent<Limb>();
    _limbHealth = _limb->limbHealth;
}

void ExplosionLimb::Explode() {
    constexpr double kBlastSeconds = 1;
    _limbHealth = _limb->limbHealth;
    // The order of the two tests matters. While health is left, the exchange does not run, so an
    // early call does not use up the one explosion.
    if (_limbHealth > 0 || std::exchange(_exploded, true)) return;

    PlaySound(*this, _zombieExplodeSound);
    _explosionParticle->Play();
    _explosionCollider->SetEnabled(true);
    _zombie->health = 0;
    // The pieces must be active before the blast, because physics does not push inactive objects.
    for (const auto& piece : _limbs) piece->SetActive(true);
    for (const auto& mesh : _limbsSkinnedMesh) mesh->SetActive(false);
    Debris::Blast(Owner().Position(), _explosionRadius, _explosionForce);
    Engine::After(Engine::Seconds(kBlastSeconds), {this, &ExplosionLimb::EndBlast}, _zombie.Get());
}

void ExplosionLimb::EndBlast() const {
    _explosionCollider->SetEnabled(false);
}

void ExplosionLimb::Check(const Engine::Reader& reader) {
    Checks::Needs<Limb>(Owner(), reader);
}

}  // namespace Game
