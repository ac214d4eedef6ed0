/*
 * The box form of a collider, kept as full edge lengths before its object's scale.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    ColliderShape Shape() const override;

private:
    void Check(const Reader& reader) override;

    Vec3 _size{1};
};

}  // namespace Engine
