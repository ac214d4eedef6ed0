/*
 * Turns parts of a broken object into loose bodies and pushes bodies near a blast.
 */
#include "game/level/props/Debris.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/run/Level.h"
#include "game/shared/Checks.h"

namespace Game::Debris {

void Scatter(const Objects& parts) {
    for (const auto& part : parts) {
        // A kinematic body would not be moved by forces, so the part would hang in place.
        // `CheckParts()` asks for the body that is used here without a test.
        part->GetComponent<Engine::Rigidbody>()->SetKinematic(false);
        DetachWithinLevel(*part);
        part->DestroyAfter(kSeconds);
    }
}

void Release(Engine::SceneObject& piece) {
    DetachWithinLevel(piece);
    piece.SetActive(true);
}

void Blast(const Engine::Vec3& centre, float radius, float force) {
    for (const auto& collider : Engine::Physics::OverlapSphere(centre, radius)) {
        // Colliders without a body, such as fixed scenery, are passed over.
        if (const auto body = collider->AttachedRigidbody()) body->AddExplosionForce(force, centre, radius);
    }
}

void CheckParts(const Objects& parts, const Engine::Reader& reader) {
    for (const auto& part : parts) {
        if (part) Checks::Needs<Engine::Rigidbody>(*part, reader);
    }
}

}  // namespace Game::Debris
