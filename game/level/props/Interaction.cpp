/*
 * Pushes a prop straight away from the player who enters its trigger, and ignores everything that
 * lacks the player's tag.
 */
#include "game/level/props/Interaction.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {

void Interaction::Describe(Engine::Fields<Interaction>& fields) {
    fields.Add("forceMagnitude", &Interaction::_forceMagnitude);
}

void Interaction::OnTriggerEnter(Engine::Collider& other) {
    if (!other.Owner().HasTag(Tags::kPlayer)) return;
    Engine::Vec3 away = Owner().Position() - other.Owner().Position();
    // Without its height the push stays level. A prop at (3, 0, 4) and a player at (0, 1, 0) give
    // (3, 0, 4), so the direction is (0.6, 0, 0.8).
    away.y = 0;
    const auto body = GetComponent<Engine::Rigidbody>();
    // Forces do not move a kinematic body, so this has to come before the impulse.
    body->SetKinematic(false);
    body->AddForceAtPosition(Engine::Normalized(away) * _forceMagnitude, Owner().Position(),
                             Engine::ForceMode::Impulse);
}

void Interaction::Check(const Engine::Reader& reader) {
    Checks::Needs<Engine::Rigidbody>(Owner(), reader);
}

}  // namespace Game
