/*
 * Sets off a barrel in two steps, one frame apart. Explode turns the blast trigger on, plays the
 * effect and throws the loose bodies outwards. EndBlast then turns the trigger off, stops the
 * effect and has the owner destroyed.
 */
#include "game/level/props/Explosives.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {

void Explosives::Describe(Engine::Fields<Explosives>& fields) {
    fields.Add("_explosionRadius", &Explosives::_explosionRadius);
    fields.Add("_explosionForce", &Explosives::_explosionForce);
    fields.Add("_collider", &Explosives::_collider).Required();
    fields.Add("_parts", &Explosives::_parts);
    fields.Add("_explosiveParticle", &Explosives::_explosiveParticle).Required();
}

void Explosives::Explode() {
    if (std::exchange(_isExplode, true)) return;
    _collider->SetEnabled(true);
    // This must be another collider than the blast trigger, or the trigger would be switched off
    // again before it touched anything.
    GetComponent<Engine::Collider>()->SetEnabled(false);
    // The effect's object may wait inactive, so that a sound on it plays with it.
    _explosiveParticle->Owner().SetActive(true);
    _explosiveParticle->Play();
    Debris::Scatter(_parts);
    // Blast moves loose bodies, so the parts have to be handed to physics before it runs.
    Debris::Blast(Owner().Position(), _explosionRadius, _explosionForce);
    Engine::After(Engine::NextFrame(), {this, &Explosives::EndBlast}, this);
}

void Explosives::EndBlast() const {
    _collider->SetEnabled(false);
    _explosiveParticle->Stop();
    Owner().DestroyAfter(Debris::kSeconds);
}

void Explosives::Check(const Engine::Reader& reader) {
    Checks::NeedsTag(Owner(), Tags::kExplosive, reader);
    Checks::Needs<Engine::Collider>(Owner(), reader);
    Debris::CheckParts(_parts, reader);
    if (!_collider) return;
    Checks::NeedsTag(_collider->Owner(), Tags::kExplosive, reader);
    // A trigger that is already on in the data would have its effect before the barrel is shot.
    if (!_collider->IsTrigger() || _collider->Enabled())
        reader.At("_collider").Fail("must be a trigger that starts off");
}

}  // namespace Game
