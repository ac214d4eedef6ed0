/*
 * Turns a capsule's radius, height and axis into a scaled half size.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/Fields.h"

namespace Engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &CapsuleCollider::_radius);
    fields.Add("height", &CapsuleCollider::_height);
    fields.Add("axis", &CapsuleCollider::_axis);
}

ColliderShape CapsuleCollider::Shape() const {
    const Vec3 scale = Scale();
    const int along = static_cast<int>(_axis);
    // The cross-section stays round, so the larger scale across the axis counts: about Y, scale
    // (2, 1, 3) and radius 0.5 give 1.5.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 halfSize(radius);
    // Never shorter than its caps: there, height 2 gives 1, which is raised to 1.5.
    halfSize[along] = std::max(radius, _height * scale[along] / 2);
    return {ColliderShape::Kind::Capsule, halfSize};
}

void CapsuleCollider::Check(const Reader& reader) {
    if (_radius <= 0) reader.At("radius").Fail("expected a length above 0");
}

}  // namespace Engine
