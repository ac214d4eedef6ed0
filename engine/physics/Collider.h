#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Body;
class PhysicsMaterial;
class Rigidbody;

/// A collider's form with its object's scale applied, about its centre and along its object's axes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Half the size of the box that just holds it. A capsule lies along the longest.
    Vec3 halfSize{0};
};

/// What rays hit, triggers notice and bodies bump into, for as long as it is enabled.
/// A solid one is part of the `Rigidbody` on its own object. Any other goes wherever its object goes.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    virtual ColliderShape Shape() const = 0;
    Vec3 WorldCenter() const { return Owner().TransformPoint(_center); }
    /// A trigger stops nothing; it tells `TriggerListener`s what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    /// The rigid body on its object or the nearest above; empty when there is none.
    Ref<Rigidbody> AttachedRigidbody() const;

    Ref<PhysicsMaterial> Material() const { return _material; }
    void SetMaterial(Ref<PhysicsMaterial> material);

    /// Counts up as colliders are created: the order of all results, so that a run repeats.
    std::uint64_t Serial() const { return _serial; }

protected:
    /// The object's scale in the world, without mirroring.
    Vec3 Scale() const { return glm::abs(Owner().WorldPose().scale); }

private:
    friend class Body;
    friend class Rigidbody;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Joins the object's rigid body if it can, and else gets a body of its own.
    void JoinBody();
    void LeaveBody();

    Vec3 _center{0};
    bool _isTrigger = false;
    Ref<PhysicsMaterial> _material;
    std::uint64_t _serial = 0;
    /// Null while disabled.
    Body* _body = nullptr;
    std::unique_ptr<Body> _ownBody;
};

}  // namespace Engine
