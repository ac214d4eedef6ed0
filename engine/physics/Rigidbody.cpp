/*
 * Turns a component's settings and calls into changes to its Bullet body, which exists only while
 * the component is enabled. Setters store their value first and pass it on if there is a body.
 * Forces and velocities go through FreeBody, so without a free body they do nothing. Enabling and
 * disabling also make the object's colliders leave their body and join again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/BulletMath.h"

namespace Engine {

void Axes::Describe(Fields<Axes>& fields) {
    fields.Add("x", &Axes::x);
    fields.Add("y", &Axes::y);
    fields.Add("z", &Axes::z);
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::_mass);
    fields.Add("linearDamping", &Rigidbody::_linearDamping);
    fields.Add("angularDamping", &Rigidbody::_angularDamping);
    fields.Add("isKinematic", &Rigidbody::_isKinematic);
    fields.Add("useGravity", &Rigidbody::_useGravity);
    fields.Add("freezePosition", &Rigidbody::_freezePosition);
    fields.Add("freezeRotation", &Rigidbody::_freezeRotation);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool kinematic) {
    // The exchange yields the old value, so setting the same one again leaves the body alone.
    if (std::exchange(_isKinematic, kinematic) != kinematic && _body) _body->Invalidate();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) != useGravity && _body) _body->ApplySettings();
}

void Rigidbody::Freeze(Axes position, Axes rotation) {
    if (position == _freezePosition && rotation == _freezeRotation) return;
    _freezePosition = position;
    _freezeRotation = rotation;
    if (_body) _body->ApplySettings();
}

Vec3 Rigidbody::Velocity() const {
    // The flag changes at once while the body may still be free from before, so both are asked.
    return _body && _body->IsFree() && !_isKinematic ? FromBullet(_body->Native().getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (Body* body = FreeBody()) {
        // Bullet does not apply the linear factor to a velocity that is set directly. With a
        // factor of (1, 0, 1), (3, 4, 0) becomes (3, 0, 0).
        body->Native().setLinearVelocity(ToBullet(velocity) * body->Native().getLinearFactor());
        body->Native().activate();
    }
}

bool Rigidbody::IsSleeping() const {
    return _body && _body->IsFree() && !_body->Native().isActive();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // A force through the center of mass has no lever, so it does not turn the body.
    if (Body* body = FreeBody()) AddForceAtPosition(force, FromBullet(body->Native().getCenterOfMassPosition()), mode);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    AddForce(Owner().Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    Body* body = FreeBody();
    // A zero force returns before the body is activated, so it does not wake a sleeper.
    if (!body || force == Vec3(0)) return;
    btRigidBody& native = body->Native();
    const btVector3 lever = ToBullet(position) - native.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: native.applyForce(ToBullet(force), lever); break;
        // Multiplying by the mass cancels Bullet's division by it: 3 on a body of 2 kg becomes 6
        // newtons and speeds it up by 3.
        case ForceMode::Acceleration: native.applyForce(ToBullet(force * _mass), lever); break;
        case ForceMode::Impulse: native.applyImpulse(ToBullet(force), lever); break;
    }
    native.activate();
}

void Rigidbody::AddExplosionForce(float force, const Vec3& origin, float radius, ForceMode mode) {
    Body* body = FreeBody();
    // A radius of 0 would divide by zero below.
    if (!body || radius <= 0) return;
    btVector3 low;
    btVector3 high;
    body->Native().getAabb(low, high);
    // It strikes the near side, which sets the body tumbling.
    const Vec3 struck = glm::clamp(origin, FromBullet(low), FromBullet(high));
    const Vec3 away = Normalized(FromBullet(body->Native().getCenterOfMassPosition()) - origin);
    // The distance runs to the nearest point of the body's box: 3 away with a radius of 4 leaves a
    // quarter of the force. An origin inside the box is its own nearest point and gives the whole.
    const float share = 1 - Clamp01(glm::distance(struck, origin) / radius);
    // An origin right at the center of mass has no direction away from it, so the push goes up.
    AddForceAtPosition((away == Vec3(0) ? kUp : away) * force * share, struck, mode);
}

void Rigidbody::OnEnable() {
    // The body must exist before the colliders regroup, so that they can join it.
    _body = std::make_unique<Body>(Owner(), this);
    RegroupColliders();
}

void Rigidbody::OnDisable() {
    // The member is already null when the colliders join again, yet the old body lives until the
    // end of this function, so they can still leave it.
    const std::unique_ptr<Body> leaving = std::move(_body);
    RegroupColliders();
}

void Rigidbody::Check(const Reader& reader) {
    if (_mass <= 0) reader.At("mass").Fail("expected kilograms above 0");
}

void Rigidbody::RegroupColliders() {
    // Not a search: those pass over colliders that are about to be destroyed.
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // A collider that is in no body now is not made to join one.
        if (!collider || !collider->_body) continue;
        collider->LeaveBody();
        collider->JoinBody();
    }
}

Body* Rigidbody::FreeBody() {
    if (!_body || _isKinematic) return nullptr;
    // A pose set since the last step has to reach the body first, or levers and boxes would be
    // measured from the old place.
    _body->FollowObject();
    return _body.get();
}

}  // namespace Engine
