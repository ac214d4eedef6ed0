#pragma once

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/BulletExtensions.h"
#include "engine/physics/Touches.h"

namespace Engine {

class Joint;
class PhysicsSettings;
class Scenes;

/// Bullet's world, kept in step with the scene: `Slot<PhysicsWorld>()`. For this folder only; others use Physics.h.
class PhysicsWorld {
public:
    PhysicsWorld();

    const PhysicsSettings& Settings() const { return *_settings; }
    btDiscreteDynamicsWorld& Native() { return _native; }
    /// Adds a body to Bullet's world in the group of its kind of motion.
    void Enter(Body& body);
    std::uint64_t NextSerial() { return ++_lastSerial; }
    std::chrono::nanoseconds TimeInSteps() const { return _timeInSteps; }

    void Add(Body& body) {
        _bodies.push_back(&body);
        FollowAllNextTime();
    }
    void Remove(Body& body);
    /// Files a body among the free ones and the triggers, as it now is.
    void Sort(Body& body);
    /// Takes a body out of Bullet's world, with the constraints on it, and wakes what rested on it.
    void Withdraw(Body& body);
    void Add(Joint& joint);
    void Remove(Joint& joint) { std::erase(_joints, &joint); }

    /// Brings every body up to date with its object. Queries call it first.
    void FollowObjects(bool intoStep = false);
    /// The next time that bodies follow their objects, all of them do, whether any pose has changed or not.
    void FollowAllNextTime() { _changesFollowed.reset(); }
    /// A kinematic body has moved since the last step.
    void NoteMoved(Body& body) { _moved.push_back(&body); }
    /// Brings a body's box in the broadphase up to date with its pose.
    void UpdateBox(Body& body) { _native.updateSingleAabb(&body.Native()); }

    /// Calls `visit(Collider&)`, once or more, for each collider that reaches into `probe`, of the bodies that pass
    /// `accept(const Body&)`.
    template <class Accept, class Visit>
    void ForEachOverlap(btCollisionObject& probe, Accept accept, Visit visit) {
        struct Results final : btCollisionWorld::ContactResultCallback {
            Results(btCollisionObject& probe, Accept& accept, Visit& visit)
                : probe(probe), accept(accept), visit(visit) {}

            bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(Body::Of(*proxy)); }
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper* b, int, int) override {
                const btCollisionObjectWrapper& other = a->getCollisionObject() == &probe ? *b : *a;
                Collider& collider = Body::Of(*other.getCollisionObject()).ColliderAt(other.m_index);
                if (point.getDistance() <= 0 && !collider.IsDoomed()) visit(collider);
                return 0;
            }

            btCollisionObject& probe;
            Accept& accept;
            Visit& visit;
        } results(probe, accept, visit);
        _native.contactTest(&probe, results);
    }

private:
    /// Lets only those pairs through to Bullet's step of which one can be pushed by the other.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct FreeBody {
        int depth;
        std::uint64_t serial;
        Body* body;
    };

    void Step();
    void WakeWhatMoved();
    void NoteWhatFreeBodiesMayMeet();
    void AfterSteps();
    void MoveObjects();
    void FindContacts();
    void FindOverlaps();

    const Scenes& _scenes;
    Ref<PhysicsSettings> _settings;
    PairFilter _filter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    Broadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    DynamicsWorld _native{&_dispatcher, &_broadphase, &_solver, &_configuration};

    /// Each of these is in the order of the bodies' making.
    std::vector<Body*> _bodies;
    std::vector<Body*> _free;
    std::vector<Body*> _triggers;
    /// Kinematic bodies that have moved since the last step, and those that were awake in it.
    std::vector<Body*> _moved;
    std::vector<Body*> _awake;
    /// The count of changes to poses and layers as of the last time that bodies followed their objects.
    std::optional<std::uint64_t> _changesFollowed;
    std::vector<Joint*> _joints;
    /// As of the last step, parents first.
    std::vector<FreeBody> _freeBodies;
    Touches _contacts;
    Touches _overlaps;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _stepsTaken = 0;
    std::chrono::nanoseconds _timeInSteps{};
    bool _jointsStale = false;
    bool _steppedThisFrame = false;
    Subscription _onStep;
    Subscription _afterSteps;
};

}  // namespace Engine
