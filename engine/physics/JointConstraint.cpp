#include "engine/physics/JointConstraint.h"

#include <array>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

/// Bullet numbers a constraint's three translations first.
constexpr int kFirstRotation = 3;

/// A frame at the joint's origin with this rotation in the world, as a body sees it.
btTransform FrameIn(Body& body, const Joint& joint, const Quat& rotation) {
    return body.Native().getWorldTransform().inverseTimes(ToBullet(joint.Owner().Position(), rotation));
}

}  // namespace

bool JointConstraint::IsDue(const Joint& joint) {
    return joint._ownBody && joint._connectedBody && joint._ownBody != joint._connectedBody && joint._ownBody->_body &&
           joint._connectedBody->_body && joint._ownBody->_body->IsFree();
}

// Bullet measures the first body's turn from the second's.
JointConstraint::JointConstraint(Joint& joint)
    : _world(Slot<PhysicsWorld>()),
      _native(
          joint._ownBody->_body->Native(), joint._connectedBody->_body->Native(),
          FrameIn(*joint._ownBody->_body, joint, joint.Owner().Rotation()),
          FrameIn(*joint._connectedBody->_body, joint, joint._connectedBody->Owner().Rotation() * joint._restRotation),
          RO_XYZ) {
    const std::array limits{joint._limitX, joint._limitY, joint._limitZ};
    for (int axis = 0; axis < kFirstRotation; ++axis) {
        // A pose beyond a limit widens it: snapping back would throw the figure.
        const float angle = _native.getAngle(axis);
        const Vec2 limit = glm::radians(limits[axis]);
        _native.setLimit(axis, 0, 0);
        _native.setLimit(kFirstRotation + axis, std::min(limit.x, angle), std::max(limit.y, angle));
        // A motor that wants no motion is friction.
        _native.enableMotor(kFirstRotation + axis, true);
        _native.setMaxMotorForce(kFirstRotation + axis, joint._friction * joint._ownBody->Mass());
    }
    _native.setUserConstraintPtr(&joint);
    _world.Native().addConstraint(&_native, /*disableCollisionsBetweenLinkedBodies=*/true);
}

JointConstraint::~JointConstraint() {
    _native.getRigidBodyA().activate();
    _world.Native().removeConstraint(&_native);
}

}  // namespace Engine
