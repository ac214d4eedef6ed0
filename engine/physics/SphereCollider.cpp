/*
 * Sizes the sphere from its radius and the object's scale, and refuses a radius of zero or below.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/Fields.h"

namespace Engine {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &SphereCollider::_radius);
}

ColliderShape SphereCollider::Shape() const {
    const Vec3 scale = Scale();
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    return {ColliderShape::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

void SphereCollider::Check(const Reader& reader) {
    if (_radius <= 0) reader.At("radius").Fail("expected a length above 0");
}

}  // namespace Engine
