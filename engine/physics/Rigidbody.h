#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Body;

enum class ForceMode {
    /// Newtons, for the length of the next physics step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    /// Newton-seconds, at once.
    Impulse,
};

/// A choice among the world's axes.
struct Axes {
    static void Describe(Fields<Axes>& fields);
    static constexpr Axes All() { return {true, true, true}; }
    bool operator==(const Axes&) const = default;

    bool x = false;
    bool y = false;
    bool z = false;
};

/// Lets physics move its object, in the shape of the solid colliders on that object.
/// A kinematic one follows its object instead, pushes others aside and ignores forces, as an inactive one does.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    bool IsKinematic() const { return _isKinematic; }
    /// A body that is let go starts at rest, exactly where its object is.
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool useGravity);
    /// Replaces both choices: `Freeze({}, Axes::All())` lets it move but not turn.
    void Freeze(Axes position, Axes rotation);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// It has come to rest, and costs nothing until something disturbs it.
    bool IsSleeping() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// The force is given along the object's own axes.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    /// Pushes it away from `origin`: with the whole force there, fading to none at `radius`.
    void AddExplosionForce(float force, const Vec3& origin, float radius, ForceMode mode = ForceMode::Force);

private:
    friend class Body;
    friend class Collider;
    friend class JointConstraint;

    void OnEnable() override;
    void OnDisable() override;
    void Check(const Reader& reader) override;
    void RegroupColliders();
    /// Its body, brought up to date, if forces move it now; else null.
    Body* FreeBody();

    float _mass = 1;
    float _linearDamping = 0.05F;
    float _angularDamping = 0.3F;
    bool _isKinematic = false;
    bool _useGravity = true;
    Axes _freezePosition;
    Axes _freezeRotation;
    /// Null while disabled.
    std::unique_ptr<Body> _body;
};

}  // namespace Engine
