#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes a figure flinch where it is hit, through the `BodySolver` on the same object.
class HitReaction : public Component {
public:
    static void Describe(Fields<HitReaction>& fields);

    /// Jolts the collider's object and, less and less, its parents below this one. Force and point are in the world.
    void Hit(const Component& collider, const Vec3& force, const Vec3& point);

private:
    void Check(const Reader& reader) override;

    float _degreesPerForce = 22;
    float _falloff = 0.55F;
};

}  // namespace Engine
