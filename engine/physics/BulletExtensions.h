#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <LinearMath/btScalar.h>

#include <vector>

// The only places where the physics reaches past Bullet's public means into its workings. Everything else goes through
// what Bullet offers for it: collision groups and masks, an overlap filter callback, `setForceUpdateAllAabbs`,
// `updateSingleAabb` and its own islands. Each of the two below is kept because it saves a large part of a fight's
// frame with 120 zombies, which is a thousand and more kinematic limbs with a few free bodies among them:
//
// - `Broadphase` looks for pairs about the free bodies alone, where Bullet's tree of boxes searches itself whole. With
//   Bullet's own, the frame takes four to five times as long.
// - `DynamicsWorld` measures the speeds of only the kinematic bodies that a free body may meet, where Bullet measures
//   every kinematic body that is awake. With Bullet's own, Bullet's steps take a third longer, and the frame an eighth
//   to a sixth.
//
// Both rely on what this version of Bullet does inside, so CMake requires it, and the physics tests of pairs, pushes
// and sleep fail if what it does under them moves.
static_assert(BT_BULLET_VERSION == 324, "The physics extends Bullet 3.24's workings; check them against this version.");

namespace Engine {

/// Bullet's tree of boxes, which looks for pairs about the bodies that move freely only.
///
/// Bullet steps only the pairs of which one body can be pushed by the other, so two bodies that nothing pushes (two
/// limbs of a crowd, a limb and the ground, two triggers) never need to be found. A dense crowd's limbs overlap in
/// thousands of ways, and a search of the whole tree against itself would visit every one of them in every step.
/// Here each free body asks the tree what it overlaps instead, which costs what the free bodies touch.
///
/// Every box stays in the one tree: nothing is found by moving still boxes aside, and a limb that the animation moves
/// once a frame is only updated where it lies. Ray casts and box queries see all boxes as before.
///
/// Of Bullet's workings it takes over the pair search of `calculateOverlappingPairs`, reads the two trees of its sets
/// of boxes, and has it defer its own search when a box moves (`m_deferedcollide`), which then never runs.
class Broadphase final : public btDbvtBroadphase {
public:
    /// The groups of bodies that move freely and of all others. The pairs that Bullet keeps have a free body in them.
    static constexpr int kFreeGroup = btBroadphaseProxy::DefaultFilter;
    static constexpr int kFreeMask = btBroadphaseProxy::AllFilter;
    static constexpr int kKinematicGroup = btBroadphaseProxy::StaticFilter;
    static constexpr int kKinematicMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

    Broadphase();

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPointer,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    static bool CanBePushed(const btBroadphaseProxy& proxy) { return (proxy.m_collisionFilterGroup & kFreeGroup) != 0; }
    /// By their groups and masks, as Bullet's own filter does.
    static bool MayPair(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
        return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
               (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
    }

private:
    void FindPairsOf(btDbvtProxy& free);
    void ForgetPairsApart(btDispatcher* dispatcher);

    std::vector<btDbvtProxy*> _free;
    btAlignedObjectArray<const btDbvtNode*> _stack;
};

/// Bullet's world, which measures before each step the speeds of the kinematic bodies that it is given, in place of
/// every one that is awake.
///
/// Bullet works out a kinematic body's speed from how far it has moved since the last step that measured it. Only a
/// free body ever feels that speed, so a limb that no free body is near has no need of one. Its speed is then whatever
/// it was given; a body that is measured again after a while must have its last measured pose brought up to date, or
/// all that it moved meanwhile counts as one step's motion.
///
/// Of Bullet's workings it takes over `saveKinematicState`.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// The kinematic bodies whose speeds the next step measures.
    std::vector<btRigidBody*>& Measured() { return _measured; }

protected:
    void saveKinematicState(btScalar step) override;

private:
    std::vector<btRigidBody*> _measured;
};

}  // namespace Engine
