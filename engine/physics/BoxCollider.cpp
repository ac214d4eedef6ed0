/*
 * Turns a box's full edge lengths into the scaled half size that its shape is given in.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Fields.h"

namespace Engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("size", &BoxCollider::_size);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, _size * Scale() / 2.0F};
}

void BoxCollider::Check(const Reader& reader) {
    // The least of the three is tested, so one zero edge is enough to fail.
    if (std::min({_size.x, _size.y, _size.z}) <= 0) reader.At("size").Fail("expected three lengths above 0");
}

}  // namespace Engine
