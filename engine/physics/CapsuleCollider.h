/*
 * The capsule form of a collider, kept as unscaled lengths and an axis.
 */
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    enum class Axis : std::uint8_t { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

    ColliderShape Shape() const override;

private:
    void Check(const Reader& reader) override;

    float _radius = 0.5F;
    /// From tip to tip.
    float _height = 2;
    // Used as an index into the scale, so X, Y and Z must stay 0, 1 and 2.
    Axis _axis = Axis::Y;
};

}  // namespace Engine
