#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Stays round under any scale: the largest axis counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    ColliderShape Shape() const override;

private:
    void Check(const Reader& reader) override;

    float _radius = 0.5F;
};

}  // namespace Engine
