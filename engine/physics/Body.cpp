/*
 * Keeps a Bullet body in step with a scene object and its colliders. The body is free, moved by
 * the simulation, when it has a Rigidbody that is not kinematic; otherwise it follows the object.
 * Changed colliders only mark it stale, and the next FollowObject rebuilds it or carries a new
 * pose into Bullet. Wake and Sleep manage bodies that are not free, and MoveObject writes Bullet's
 * pose back to the object. Bullet places a body by its centre of mass, so _centerOfMass is added
 * on the way in and taken off on the way out.
 */
#include "engine/physics/Body.h"

#include <btBulletCollisionCommon.h>

#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

/// Smaller changes of a pose or a scale are rounding.
constexpr float kTolerance = 1e-4F;
/// A kinematic body that gets farther than this in one step was put there, and kicks nothing.
constexpr float kTeleportDistance = 0.3F;
/// Thin bodies resist turning as if they were this thick, which keeps chains of them steady.
constexpr float kLeastHalfBulk = 0.1F;
constexpr float kSleepSpeed = 0.15F;
constexpr float kSleepRadiansPerSecond = 0.7F;

btVector3 Freedom(Axes frozen) {
    return {frozen.x ? 0.0F : 1.0F, frozen.y ? 0.0F : 1.0F, frozen.z ? 0.0F : 1.0F};
}

// The third row of a rotation follows from the first two, so it needs no comparison. Squared
// lengths save the root.
bool Differs(const btTransform& a, const btTransform& b) {
    const auto differs = [](const btVector3& u, const btVector3& v) {
        return u.distance2(v) > kTolerance * kTolerance;
    };
    return differs(a.getOrigin(), b.getOrigin()) || differs(a.getBasis()[0], b.getBasis()[0]) ||
           differs(a.getBasis()[1], b.getBasis()[1]);
}

/// Calls `make(std::type_identity<Shape>(), arguments...)` with Bullet's shape for a collider, and returns what it
/// made.
template <class Make>
btCollisionShape& MakeBulletShape(const ColliderShape& shape, Make make) {
    const Vec3& half = shape.halfSize;
    if (shape.kind == ColliderShape::Kind::Box) return make(std::type_identity<btBoxShape>(), ToBullet(half));
    // A capsule's two short halves are equal, so one comparison per axis finds the long one.
    // Bullet's height leaves out the round caps: halves of (0.5, 1, 0.5) give radius 0.5 and
    // height 1, which is 2 in all. With three equal halves no test holds, and it is a sphere.
    if (half.x > half.y) return make(std::type_identity<btCapsuleShapeX>(), half.y, 2 * (half.x - half.y));
    if (half.y > half.z) return make(std::type_identity<btCapsuleShape>(), half.z, 2 * (half.y - half.z));
    if (half.z > half.x) return make(std::type_identity<btCapsuleShapeZ>(), half.x, 2 * (half.z - half.x));
    return make(std::type_identity<btSphereShape>(), half.x);
}

}  // namespace

Body::Body(SceneObject& object, Rigidbody* rigidbody)
    : _object(object), _world(Slot<PhysicsWorld>()), _rigidbody(rigidbody), _serial(_world.NextSerial()) {
    _native.setUserPointer(this);
    // Otherwise Bullet's world would give the body its own gravity on entry; ApplySettings sets it
    // for each body instead.
    _native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _native.setSleepingThresholds(kSleepSpeed, kSleepRadiansPerSecond);
    _world.Add(*this);
}

Body::~Body() {
    _world.Remove(*this);
}

void Body::Add(Collider& collider) {
    _colliders.push_back(&collider);
    Invalidate();
}

void Body::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    Invalidate();
}

// Bodies on one object, or with the same carrier, pass through each other. Scenery without a
// carrier holds null, and the test for null keeps two such bodies from counting as carried
// together.
bool Body::Meets(const Body& other) const {
    return _layersMet.Contains(other._layer) && !_colliders.empty() && !other._colliders.empty() &&
           &_object != &other._object && !(_carrier && _carrier == other._carrier);
}

void Body::ApplySettings() {
    // Materials multiply, so scenery without one leaves the say to whatever lands on it.
    const Ref<PhysicsMaterial> material = _colliders.empty() ? nullptr : _colliders.front()->Material();
    _native.setFriction(material ? material->friction : _free ? PhysicsMaterial::kDefaultFriction : 1);
    _native.setRestitution(material ? material->bounciness : _free ? 0 : 1);
    // Only a free body is sure to have a Rigidbody to read from.
    if (!_free) return;

    _native.setGravity(ToBullet(_rigidbody->_useGravity ? _world.Settings().gravity : Vec3(0)));
    _native.setDamping(_rigidbody->_linearDamping, _rigidbody->_angularDamping);
    _native.setLinearFactor(Freedom(_rigidbody->_freezePosition));
    _native.setAngularFactor(Freedom(_rigidbody->_freezeRotation));
    // The factors hold back forces and impulses, not speed that the body already has. Freezing y
    // turns a velocity of (3, 2, 0) into (3, 0, 0).
    _native.setLinearVelocity(_native.getLinearVelocity() * _native.getLinearFactor());
    _native.setAngularVelocity(_native.getAngularVelocity() * _native.getAngularFactor());
    _native.activate();
}

// Nothing is rebuilt yet, so several colliders added in a row cost one rebuild.
void Body::Invalidate() {
    _stale = true;
    _world.FollowAllNextTime();
}

void Body::FollowObject(bool intoStep) {
    if (_stale) return Rebuild();
    // A new layer gives a new pose version too.
    const std::uint32_t version = _object.PoseVersion();
    if (_poseVersion == version) return;
    if (_layer != _object.Layer() || glm::distance(_object.WorldPose().scale, _builtScale) > kTolerance) {
        return Rebuild();
    }

    _poseVersion = version;
    const btTransform transform = ObjectTransform();
    if (!Differs(transform, _native.getWorldTransform())) return;
    // A free body is moved with both of its poses, so the jump adds no speed. The others keep
    // their old interpolation pose, from which Bullet can measure how fast they moved.
    if (_free) {
        Teleport(transform);
        _native.activate();
    } else {
        _native.setWorldTransform(transform);
        // The exchange returns the old flag, so the body is noted once, until Wake clears it.
        if (!std::exchange(_movedSinceStep, true)) _world.NoteMoved(*this);
    }
    if (!intoStep) _world.UpdateBox(*this);
}

// Readies a body that is not free for a step. The result says whether Bullet is to measure its
// speed.
bool Body::Wake(std::uint64_t stepsTaken) {
    _movedSinceStep = false;
    if (_free) return false;
    if (!_native.isActive()) _native.forceActivationState(ACTIVE_TAG);
    if (_freeBodyNearAfter != stepsTaken) {
        // Until it is measured again, it is still to whatever it meets first.
        if (!std::exchange(_movedUnmeasured, true)) Halt();
        return false;
    }
    // Bullet measures the speed from the pose of the last step that it measured. One that was put somewhere far off,
    // or moved unmeasured since, has no speed in this step.
    const btTransform& now = _native.getWorldTransform();
    // The exchange stands first so that the flag is cleared either way. A move of 0.2 keeps the
    // old pose and so gives a speed; one of 0.5 exceeds 0.3, so the old pose becomes the new one
    // and the measured speed is zero.
    if (std::exchange(_movedUnmeasured, false) ||
        now.getOrigin().distance(_native.getInterpolationWorldTransform().getOrigin()) > kTeleportDistance) {
        _native.setInterpolationWorldTransform(now);
    }
    return true;
}

void Body::Sleep() {
    // Free bodies are left to Bullet, which puts them to sleep by the thresholds set in the
    // constructor.
    if (_free || !_native.isActive()) return;
    _native.forceActivationState(ISLAND_SLEEPING);
    // One that Bullet does not measure has no speed already.
    if (!_movedUnmeasured) Halt();
}

void Body::Halt() {
    _native.setLinearVelocity({0, 0, 0});
    _native.setAngularVelocity({0, 0, 0});
}

void Body::MoveObject() {
    if (!_native.isActive() && _poseVersion == _object.PoseVersion()) return;
    const btTransform& transform = _native.getWorldTransform();
    const Quat rotation = FromBullet(transform.getRotation());
    _object.SetRotation(rotation);
    // With the centre of mass 1 above the object's origin and no rotation, a body at height 3 puts
    // the object at 2. ObjectTransform does the reverse.
    _object.SetPosition(FromBullet(transform.getOrigin()) - rotation * _centerOfMass);
    // Noting the version after these writes keeps FollowObject from taking them for a move by
    // other code.
    _poseVersion = _object.PoseVersion();
    _world.UpdateBox(*this);
}

void Body::Rebuild() {
    // The shape, mass and flags change below, so the body leaves the world first and enters again
    // once all of them are set.
    _world.Withdraw(*this);
    const bool wasFree = std::exchange(_free, _rigidbody && !_rigidbody->_isKinematic);
    _trigger = !_colliders.empty() && _colliders.front()->IsTrigger();
    _carrier = _object.GetComponentInParent<Rigidbody>();
    _layer = _object.Layer();
    _layersMet = _world.Settings().LayersMeeting(_layer);
    _builtScale = _object.WorldPose().scale;
    _poseVersion = _object.PoseVersion();
    _stale = false;

    // This box gives only the inertia and never collides. MeasureBulk also sets _centerOfMass,
    // which BuildShape and ObjectTransform read, so it has to come before them. A half thickness
    // of 0.02 counts as 0.1.
    const btBoxShape bulk(ToBullet(glm::max(MeasureBulk(), kLeastHalfBulk)));
    const float mass = _free ? _rigidbody->_mass : 0;
    btVector3 inertia;
    bulk.calculateLocalInertia(mass, inertia);
    BuildShape();
    _native.setMassProps(mass, inertia);
    _native.setCollisionFlags(_free ? 0 : btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A body that was free and stays so keeps its motion, for example when it loses a collider in
    // flight.
    if (!_free || !wasFree) {
        Halt();
        _native.clearForces();
    }
    // This comes after setMassProps, since it turns the new inertia into world space.
    Teleport(ObjectTransform());
    ApplySettings();

    _world.Enter(*this);
    _native.forceActivationState(_free ? ACTIVE_TAG : ISLAND_SLEEPING);
    _native.setDeactivationTime(0);
    _world.Sort(*this);
}

Vec3 Body::MeasureBulk() {
    if (!_rigidbody) {
        _centerOfMass = _builtScale * _colliders.front()->_center;
        return Vec3(0);
    }
    // Disabled colliders count too: a limb that loses its collider goes on swinging as before.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Ref<Collider>& collider : _object.GetComponents<Collider>()) {
        if (collider->IsTrigger()) continue;
        const Vec3 center = _builtScale * collider->_center;
        low = glm::min(low, center - collider->Shape().halfSize);
        high = glm::max(high, center + collider->Shape().halfSize);
    }
    // Halves of 1 at x = 0 and 0.5 at x = 2 span -1 to 2.5, so the centre is 0.75 and the half
    // 1.75. With triggers only, the limits stay inside out: they add up to 0, and the negative
    // half is raised to 0.
    _centerOfMass = (low + high) / 2.0F;
    return glm::max(high - _centerOfMass, 0.0F);
}

void Body::BuildShape() {
    // Bullet lets go of the old shape here, since the body is out of its world.
    _native.setCollisionShape(nullptr);
    _shapes.clear();
    _shape = std::monostate();
    const auto offsetOf = [this](const Collider* collider) { return _builtScale * collider->_center - _centerOfMass; };

    if (_colliders.empty()) {
        // Bullet needs a shape even for a body without colliders; this one touches nothing.
        _native.setCollisionShape(&_shape.emplace<btEmptyShape>());
    } else if (_colliders.size() == 1 && glm::length(offsetOf(_colliders.front())) <= kTolerance) {
        _native.setCollisionShape(
            &MakeBulletShape(_colliders.front()->Shape(),
                             [this]<class Shape>(std::type_identity<Shape>, auto... arguments) -> btCollisionShape& {
                                 return _shape.emplace<Shape>(arguments...);
                             }));
    } else {
        auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
        for (const Collider* collider : _colliders) {
            // The compound only borrows its children, so _shapes has to own them. Each is
            // allocated separately, so these references hold while the vector grows.
            btCollisionShape& child =
                MakeBulletShape(collider->Shape(),
                                [this]<class Shape>(std::type_identity<Shape>, auto... arguments) -> btCollisionShape& {
                                    return *_shapes.emplace_back(std::make_unique<Shape>(arguments...));
                                });
            compound->addChildShape(ToBullet(offsetOf(collider), kNoRotation), &child);
        }
        _native.setCollisionShape(compound.get());
        _shapes.push_back(std::move(compound));
    }
}

btTransform Body::ObjectTransform() const {
    const Pose& pose = _object.WorldPose();
    return ToBullet(pose.position + pose.rotation * _centerOfMass, pose.rotation);
}

void Body::Teleport(const btTransform& transform) {
    _native.setWorldTransform(transform);
    _native.setInterpolationWorldTransform(transform);
    _native.updateInertiaTensor();
}

}  // namespace Engine
