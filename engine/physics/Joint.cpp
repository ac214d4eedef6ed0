/*
 * Sets up a joint between two rigid bodies and holds its constraint. Building finds both bodies
 * and records their relative rotation, which the check then relies on to find them set. While
 * enabled, the joint is registered with the `PhysicsWorld`, and the constraint is made only once
 * `Refresh` finds it due.
 */
#include "engine/physics/Joint.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/physics/JointConstraint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

constexpr float kMostTurn = 175;
/// At a right angle about y the other two axes line up, and the joint loses track of them.
constexpr float kMostTurnAboutY = 80;

void CheckLimit(const Vec2& limit, float most, const Reader& reader) {
    // Equal limits pass, so 0 and 0 allow no turn about that axis.
    if (limit.x > limit.y || limit.x < -most || limit.y > most) {
        reader.Fail(fmt::format("expected the least and then the most, both within {} degrees", most));
    }
}

}  // namespace

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("connectedBody", &Joint::_connectedBody);
    fields.Add("x", &Joint::_limitX);
    fields.Add("y", &Joint::_limitY);
    fields.Add("z", &Joint::_limitZ);
    fields.Add("friction", &Joint::_friction);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnBuilt() {
    _ownBody = GetComponent<Rigidbody>();
    // The search starts at the parent, as from its own object it could find the joint's own body.
    if (!_connectedBody && Owner().Parent()) _connectedBody = Owner().Parent()->GetComponentInParent<Rigidbody>();
    // With the connected body turned 30 degrees about y and this one 50, the rest is 20 about y.
    if (_connectedBody) _restRotation = glm::inverse(_connectedBody->Owner().Rotation()) * Owner().Rotation();
}

void Joint::OnEnable() {
    Slot<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    _constraint.reset();
    Slot<PhysicsWorld>().Remove(*this);
}

void Joint::Check(const Reader& reader) {
    if (!_ownBody) reader.Fail("a joint needs a Rigidbody on its object");
    if (!_connectedBody || _connectedBody == _ownBody) {
        reader.Fail("a joint needs another Rigidbody: above its object, or as its connectedBody");
    }
    CheckLimit(_limitX, kMostTurn, reader.At("x"));
    CheckLimit(_limitY, kMostTurnAboutY, reader.At("y"));
    CheckLimit(_limitZ, kMostTurn, reader.At("z"));
}

void Joint::Refresh() {
    // A constraint that exists is kept, so repeated calls do not take a new pose.
    if (!_constraint && JointConstraint::IsDue(*this)) _constraint = std::make_unique<JointConstraint>(*this);
}

}  // namespace Engine
