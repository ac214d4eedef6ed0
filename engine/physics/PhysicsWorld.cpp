/*
 * Runs Bullet in fixed steps between two passes over the scene. A step first moves bodies to their
 * objects, wakes or rests the kinematic ones and refreshes stale joints; after Bullet has run,
 * free bodies move their objects, and contacts and trigger overlaps are collected and then
 * announced. Contacts come from Bullet's manifolds, but triggers are kept out of its pairs and
 * tested separately. A frame without a step still looks for trigger overlaps, since objects may
 * have moved.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointConstraint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TriggerListener.h"
#include "engine/platform/SystemClock.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

// Bullet's default is 10; more passes make stacks and joints stiffer and cost time.
constexpr int kSolverIterations = 20;
/// Bodies that are this near touch; a resting contact flickers about zero.
constexpr float kContactGap = 0.01F;
/// Deeper overlaps are undone without giving the bodies speed, so a foot that starts in the ground throws nobody.
constexpr float kGentleOverlap = 0.005F;

// Fits one listener interface to the callback that Touches takes, so contacts and triggers can
// share that class. A component without the interface is passed over.
template <class Listener, auto Enter, auto Stay, auto Exit>
void Tell(Component& component, Touches::Change change, Collider& other) {
    auto* listener = dynamic_cast<Listener*>(&component);
    if (!listener) return;
    switch (change) {
        case Touches::Change::Enter: return (listener->*Enter)(other);
        case Touches::Change::Stay: return (listener->*Stay)(other);
        case Touches::Change::Exit: return (listener->*Exit)(other);
    }
}

// A root has depth 0 and its child 1.
int DepthOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace

// Takes the place of Bullet's own test of groups and masks, so MayPair has to be asked here.
// Triggers are refused because FindOverlaps tests them itself.
bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!Broadphase::MayPair(*a, *b)) return false;
    const Body& first = Body::Of(*a);
    const Body& second = Body::Of(*b);
    return !first.IsTrigger() && !second.IsTrigger() && first.Meets(second);
}

PhysicsWorld::PhysicsWorld()
    : _scenes(Slot<Scenes>()),
      _settings(LoadAsset<PhysicsSettings>("Config/PhysicsSettings")),
      _contacts(&Tell<ContactListener, &ContactListener::OnContactEnter, &ContactListener::OnContactStay,
                      &ContactListener::OnContactExit>),
      _overlaps(&Tell<TriggerListener, &TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                      &TriggerListener::OnTriggerExit>),
      _onStep(Slot<FrameLoop>().On(Phase::PhysicsStep).Connect([this] { Step(); })),
      _afterSteps(Slot<FrameLoop>().On(Phase::AfterPhysics).Connect([this] { AfterSteps(); })) {
    _native.getPairCache()->setOverlapFilterCallback(&_filter);
    // Bullet then refreshes the boxes of active bodies only; one that is moved while inactive
    // needs UpdateBox.
    _native.setForceUpdateAllAabbs(false);
    _native.getSolverInfo().m_numIterations = kSolverIterations;
    // Bullet counts overlap as negative distance, hence the sign: at -0.006 the split impulse
    // takes over, at -0.003 it does not.
    _native.getSolverInfo().m_splitImpulsePenetrationThreshold = -kGentleOverlap;
    _native.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

// Bullet fixes the group on entry, so a body that becomes free or kinematic must be withdrawn and
// entered again.
void PhysicsWorld::Enter(Body& body) {
    btRigidBody& native = body.Native();
    if (body.IsFree()) {
        _native.addRigidBody(&native, Broadphase::kFreeGroup, Broadphase::kFreeMask);
    } else {
        _native.addRigidBody(&native, Broadphase::kKinematicGroup, Broadphase::kKinematicMask);
    }
}

// The lists hold plain pointers, so a body must leave all of them before it is destroyed.
void PhysicsWorld::Remove(Body& body) {
    Withdraw(body);
    std::erase(_bodies, &body);
    std::erase(_free, &body);
    std::erase(_triggers, &body);
    std::erase(_moved, &body);
    std::erase(_awake, &body);
}

// Erasing first lets a body be filed again without appearing twice. The search relies on the list
// being sorted by serial: with 3 and 8 in it, 5 goes between them.
void PhysicsWorld::Sort(Body& body) {
    const auto file = [&body](std::vector<Body*>& list, bool belongs) {
        std::erase(list, &body);
        if (belongs) list.insert(std::ranges::upper_bound(list, body.Serial(), {}, &Body::Serial), &body);
    };
    file(_free, body.IsFree());
    file(_triggers, body.IsTrigger());
}

void PhysicsWorld::Withdraw(Body& body) {
    // Set even for a body outside Bullet's world, so that the next step refreshes the joints.
    // Resetting a joint's constraint below also takes it off the body, which is why that loop
    // takes index 0 until none is left.
    _jointsStale = true;
    btRigidBody& native = body.Native();
    if (!native.isInWorld()) return;
    while (native.getNumConstraintRefs() > 0) JointConstraint::JointOf(*native.getConstraintRef(0))._constraint.reset();
    // Must come before the removal, which discards the body's manifolds and with them the record
    // of what touched it.
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &native) manifold.getBody1()->activate();
        if (manifold.getBody1() == &native) manifold.getBody0()->activate();
    }
    _native.removeRigidBody(&native);
}

void PhysicsWorld::Add(Joint& joint) {
    _joints.push_back(&joint);
    _jointsStale = true;
}

void PhysicsWorld::FollowObjects(bool intoStep) {
    // Nothing else moves a kinematic body, so a frame's second step and most queries have nothing to do here.
    if (_changesFollowed == _scenes.PoseChanges()) return;
    // Bodies lie scattered in memory: the next are on their way while one is worked on.
    for (std::size_t i = 0, count = _bodies.size(); i < count; ++i) {
        // The bounds checks keep both fetches within the list; near its end there is nothing more
        // to fetch.
        if (i + 2 * kFetchAhead < count) _bodies[i + 2 * kFetchAhead]->PrefetchHead();
        if (i + kFetchAhead < count) _bodies[i + kFetchAhead]->PrefetchRest();
        _bodies[i]->FollowObject(intoStep);
    }
    _changesFollowed = _scenes.PoseChanges();
}

// Needs FollowObjects to have run, so that this step's moves are noted. Bodies awake in the last
// step that have not moved since are put to sleep, and those that moved are woken; these then
// become the awake list for the next step.
void PhysicsWorld::WakeWhatMoved() {
    for (Body* body : _awake) {
        if (!body->MovedSinceStep()) body->Sleep();
    }
    _native.Measured().clear();
    for (Body* body : _moved) {
        if (body->Wake(_stepsTaken)) _native.Measured().push_back(&body->Native());
    }
    std::swap(_awake, _moved);
    _moved.clear();
}

void PhysicsWorld::Step() {
    FollowObjects(/*intoStep=*/true);
    WakeWhatMoved();
    // The flag is lowered before the loop, so a withdrawal during it still counts for the next
    // step.
    if (std::exchange(_jointsStale, false)) {
        for (Joint* joint : _joints) joint->Refresh();
    }

    const auto start = ThreadProcessorTime();
    // With 0 substeps Bullet takes exactly one step of the given length and neither saves up time
    // nor interpolates.
    _native.stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
    _timeInSteps += ThreadProcessorTime() - start;
    _steppedThisFrame = true;
    _native.Measured().clear();
    // Counted before the pairs are noted, so bodies are marked with the same number that Wake
    // receives in the next step.
    ++_stepsTaken;
    NoteWhatFreeBodiesMayMeet();

    // Everything is found before anyone is told, since listeners switch colliders on and off.
    MoveObjects();
    FindContacts();
    FindOverlaps();
    _contacts.Announce(/*stepped=*/true);
    _overlaps.Announce(/*stepped=*/true);
}

void PhysicsWorld::AfterSteps() {
    // A frame that stepped has already announced its overlaps. Contacts are left alone here, as
    // they change only when Bullet steps.
    if (std::exchange(_steppedThisFrame, false)) return;
    FollowObjects();
    FindOverlaps();
    _overlaps.Announce(/*stepped=*/false);
}

void PhysicsWorld::NoteWhatFreeBodiesMayMeet() {
    const btBroadphasePairArray& pairs = _native.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        Body::Of(*pairs[i].m_pProxy0).MayMeetFreeBodyAfter(_stepsTaken);
        Body::Of(*pairs[i].m_pProxy1).MayMeetFreeBodyAfter(_stepsTaken);
    }
}

void PhysicsWorld::MoveObjects() {
    _freeBodies.clear();
    for (Body* body : _free) _freeBodies.push_back({DepthOf(body->Owner()), body->Serial(), body});
    // Moving a parent carries its children along, so a child has to be placed after it. Depth 0
    // with serial 7 comes before depth 1 with serial 3; serials settle ties, which keeps the order
    // repeatable.
    std::ranges::sort(_freeBodies, {}, [](const FreeBody& free) { return std::pair(free.depth, free.serial); });
    for (const FreeBody& free : _freeBodies) free.body->MoveObject();
}

void PhysicsWorld::FindContacts() {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points in a manifold while the surfaces are still slightly apart: one
            // at 0.004 counts as touching, one at 0.02 does not. The first that counts is reported
            // and the rest of that manifold skipped.
            if (point.getDistance() > kContactGap) continue;
            _contacts.Add(Body::Of(*manifold.getBody0()).ColliderAt(point.m_index0),
                          Body::Of(*manifold.getBody1()).ColliderAt(point.m_index1));
            break;
        }
    }
}

void PhysicsWorld::FindOverlaps() {
    // Triggers that free bodies carry have just been moved.
    if (!_freeBodies.empty()) FollowObjects();
    for (Body* body : _triggers) {
        // A trigger that meets no layer is spared the contact test.
        if (body->LayersMet().bits == 0) continue;
        ForEachOverlap(
            body->Native(), [body](const Body& other) { return body->Meets(other); },
            [this, body](Collider& other) { _overlaps.Add(body->ColliderAt(0), other); });
    }
}

}  // namespace Engine
