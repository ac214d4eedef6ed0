#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace Engine {

class Joint;
class PhysicsWorld;

/// A joint that has taken hold: it is in Bullet's world for as long as it lives.
class JointConstraint {
public:
    /// Whether the joint's two bodies are there, and its own is free.
    static bool IsDue(const Joint& joint);
    static Joint& JointOf(btTypedConstraint& native) { return *static_cast<Joint*>(native.getUserConstraintPtr()); }

    explicit JointConstraint(Joint& joint);
    ~JointConstraint();
    JointConstraint(const JointConstraint&) = delete;
    JointConstraint& operator=(const JointConstraint&) = delete;

private:
    PhysicsWorld& _world;
    btGeneric6DofSpring2Constraint _native;
};

}  // namespace Engine
