#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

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
class Broadphase final : public btDbvtBroadphase {
public:
    Broadphase();

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPointer,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    /// Bullet puts every body that moves freely in its default group, and all others in its static group.
    static bool CanBePushed(const btBroadphaseProxy& proxy) {
        return (proxy.m_collisionFilterGroup & btBroadphaseProxy::DefaultFilter) != 0;
    }

private:
    void FindPairsOf(btDbvtProxy& free);
    void ForgetPairsApart(btDispatcher* dispatcher);

    std::vector<btDbvtProxy*> _free;
    btAlignedObjectArray<const btDbvtNode*> _stack;
};

}  // namespace Engine
