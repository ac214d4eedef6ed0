#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ProjectSettings.h"

namespace Engine {

class PhysicsWorld;

/// What Bullet knows of a rigid body with its solid colliders, or of one collider on its own.
/// It is either free, and moves its object, or kinematic, and follows it. Changes take effect in `FollowObject`.
class Body {
public:
    /// `rigidbody` is null for a collider on its own.
    Body(SceneObject& object, Rigidbody* rigidbody);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    static Body& Of(const btCollisionObject& native) { return *static_cast<Body*>(native.getUserPointer()); }
    static Body& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its shape or its kind of motion has changed.
    void Invalidate();
    /// Takes over what can change without a new shape: gravity, frozen axes and the material.
    void ApplySettings();

    /// Catches up with whatever has happened to its object. Just before a step, its box in the broadphase can wait for
    /// the step's own pass, which brings the boxes of all awake bodies up to date.
    void FollowObject(bool intoStep = false);
    /// Starts loading what `FollowObject` reads, for a pass over many bodies: first the body's head, and some rounds
    /// later, once that has come, what it leads to.
    void PrefetchHead() const { Prefetch(this); }
    void PrefetchRest() const {
        Prefetch(&_object, kObjectLines);
        Prefetch(&_native.getWorldTransform(), kPoseLines);
    }
    /// Before the step after `stepsTaken`, for a kinematic body that has moved since the last: awake, it keeps all that
    /// it touches awake too. Whether Bullet is to work out its speed, which only one that a free body may meet needs.
    bool Wake(std::uint64_t stepsTaken);
    /// A free body may meet it in the step after this one, as their boxes in this one tell.
    void MayMeetFreeBodyAfter(std::uint64_t step) { _freeBodyNearAfter = step; }
    /// Before a step, for a kinematic body that was awake in the last and has not moved since.
    void Sleep();
    bool MovedSinceStep() const { return _movedSinceStep; }
    /// After a step, for a free body. Call it on parents before their children.
    void MoveObject();

    btRigidBody& Native() { return _native; }
    SceneObject& Owner() const { return _object; }
    /// Later bodies have larger ones.
    std::uint64_t Serial() const { return _serial; }
    bool IsFree() const { return _free; }
    bool IsTrigger() const { return _trigger; }
    int Layer() const { return _layer; }
    LayerMask LayersMet() const { return _layersMet; }
    /// Their layers meet, and they do not belong to the same thing.
    bool Meets(const Body& other) const;
    /// The collider that Bullet reports by its index in the shape.
    Collider& ColliderAt(int index) const { return *_colliders[_colliders.size() > 1 ? index : 0]; }

private:
    /// What a body reads of its object's pose, and of Bullet's pose, in cache lines from their starts.
    static constexpr int kObjectLines = 2;
    static constexpr int kPoseLines = 2;

    /// Takes away its speeds.
    void Halt();
    void Rebuild();
    void BuildShape();
    /// Sets the centre of mass, and gives half the size of the box about it that holds the solid colliders.
    Vec3 MeasureBulk();
    btTransform ObjectTransform() const;
    void Teleport(const btTransform& transform);

    // What each step reads of every body comes first, in the order that it reads it, and Bullet's large body last.
    SceneObject& _object;
    bool _stale = true;
    bool _free = false;
    bool _trigger = false;
    bool _movedSinceStep = false;
    /// It moved while Bullet did not measure its speed, so the pose that Bullet measures from is out of date.
    bool _movedUnmeasured = false;
    int _layer = 0;
    std::uint32_t _poseVersion = 0;
    /// From the object's origin, along its axes, in metres.
    Vec3 _builtScale{1};
    Vec3 _centerOfMass{0};
    std::uint64_t _freeBodyNearAfter = 0;
    PhysicsWorld& _world;
    Rigidbody* _rigidbody;
    std::uint64_t _serial;
    LayerMask _layersMet;
    /// The shape of a body with one collider about its centre, or none, which Bullet reads beside the body's pose.
    std::variant<std::monostate, btEmptyShape, btBoxShape, btSphereShape, btCapsuleShape, btCapsuleShapeX,
                 btCapsuleShapeZ>
        _shape;
    btRigidBody _native{0, nullptr, nullptr};
    /// The rigid body that its object is part of, if any.
    Ref<Rigidbody> _carrier;
    std::vector<Collider*> _colliders;
    /// Those of several colliders, and last the whole that holds them.
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
};

}  // namespace Engine
