/*
 * Turns a blow into swings for `BodySolver`, walking from the struck object up to the figure's
 * own, which itself is not jolted.
 */
#include "engine/animation/HitReaction.h"

#include "engine/animation/BodySolver.h"
#include "engine/assets/Fields.h"

namespace Engine {

void HitReaction::Describe(Fields<HitReaction>& fields) {
    fields.Add("degreesPerForce", &HitReaction::_degreesPerForce);
    fields.Add("falloff", &HitReaction::_falloff);
}

void HitReaction::Hit(const Component& collider, const Vec3& force, const Vec3& point) {
    const Ref<BodySolver> solver = GetComponent<BodySolver>();
    if (!solver || !collider.Owner().IsWithin(Owner())) return;

    float degrees = _degreesPerForce;
    // The `IsWithin` test ensures that the walk meets the owner. At the defaults, a unit force
    // square to each lever swings 22, 12.1, then about 6.7 degrees.
    for (SceneObject* joint = &collider.Owner(); joint != &Owner(); joint = joint->Parent().Get()) {
        solver->Jolt(*joint, glm::cross(Normalized(point - joint->Position()), force) * degrees);
        degrees *= _falloff;
    }
}

void HitReaction::Check(const Reader& reader) {
    if (!GetComponent<BodySolver>()) reader.Fail("needs a BodySolver on the same object");
}

}  // namespace Engine
