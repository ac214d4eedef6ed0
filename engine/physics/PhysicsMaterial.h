#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// How a collider slides and bounces. Where two materials touch, their values multiply.
class PhysicsMaterial : public Asset {
public:
    static constexpr float kDefaultFriction = 0.7F;

    static void Describe(Fields<PhysicsMaterial>& fields);

    float friction = kDefaultFriction;
    /// The share of its speed that a body keeps in a bounce.
    float bounciness = 0;

private:
    void OnLoad(const Reader& reader) override;
};

}  // namespace Engine
