/*
 * Ties a collider to a `Body` for as long as it is enabled. Enabling joins the body of the
 * `Rigidbody` on the same object or makes one of its own, and disabling undoes either. `_body`
 * points to whichever it is, and `_ownBody` is set only in the second case.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::_center);
    fields.Add("isTrigger", &Collider::_isTrigger);
    fields.Add("material", &Collider::_material);
}

Collider::Collider() = default;
Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

void Collider::SetMaterial(Ref<PhysicsMaterial> material) {
    // The old material is compared with the new, so setting the same one again does nothing.
    if (std::exchange(_material, material) != material && _body) _body->ApplySettings();
}

void Collider::OnCreate() {
    _serial = Slot<PhysicsWorld>().NextSerial();
}

void Collider::OnEnable() {
    JoinBody();
}

void Collider::OnDisable() {
    LeaveBody();
}

void Collider::JoinBody() {
    const Ref<Rigidbody> rigidbody = GetComponent<Rigidbody>();
    if (!_isTrigger && rigidbody && rigidbody->_body) {
        _body = rigidbody->_body.get();
    } else {
        _ownBody = std::make_unique<Body>(Owner(), nullptr);
        _body = _ownBody.get();
    }
    _body->Add(*this);
}

void Collider::LeaveBody() {
    // This must come before the reset, since `_body` may point to what `_ownBody` owns.
    if (_body) std::exchange(_body, nullptr)->Remove(*this);
    _ownBody.reset();
}

}  // namespace Engine
