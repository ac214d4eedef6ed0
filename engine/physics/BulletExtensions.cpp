#include "engine/physics/BulletExtensions.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace Engine {

Broadphase::Broadphase() {
    // Boxes that move are only updated; pairs are looked for once a step.
    m_deferedcollide = true;
    // A box that moves is stretched by half its size the way it goes, so a limb that keeps walking leaves its place in
    // the tree less often.
    setVelocityPrediction(1);
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPointer, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPointer, collisionFilterGroup, collisionFilterMask, dispatcher));
    if (CanBePushed(*proxy)) _free.push_back(proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    std::erase(_free, proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Limbs that the animation moves every frame leave the tree unbalanced; a pass a step keeps it in shape.
    m_sets[DYNAMIC_SET].optimizeIncremental(1);
    for (btDbvtProxy* free : _free) FindPairsOf(*free);
    ForgetPairsApart(dispatcher);
    performDeferredRemoval(dispatcher);
}

void Broadphase::FindPairsOf(btDbvtProxy& free) {
    struct Pairing final : btDbvt::ICollide {
        Pairing(btOverlappingPairCache& pairs, btDbvtProxy& free) : pairs(pairs), free(free) {}

        void Process(const btDbvtNode* leaf) override {
            auto& other = *static_cast<btDbvtProxy*>(leaf->data);
            // Two free bodies find each other; the pair is made once, by the elder.
            if (&other == &free || (CanBePushed(other) && other.m_uniqueId < free.m_uniqueId)) return;
            pairs.addOverlappingPair(&free, &other);
        }

        btOverlappingPairCache& pairs;
        btDbvtProxy& free;
    } pairing(*getOverlappingPairCache(), free);
    for (const btDbvt& set : m_sets) {
        if (set.m_root) set.collideTVNoStackAlloc(set.m_root, free.leaf->volume, _stack, pairing);
    }
}

void Broadphase::ForgetPairsApart(btDispatcher* dispatcher) {
    btOverlappingPairCache& cache = *getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    // Taking a pair away moves the last one into its place, which is looked at next.
    for (int i = 0; i < pairs.size();) {
        auto* first = static_cast<btDbvtProxy*>(pairs[i].m_pProxy0);
        auto* second = static_cast<btDbvtProxy*>(pairs[i].m_pProxy1);
        if (Intersect(first->leaf->volume, second->leaf->volume)) {
            ++i;
        } else {
            cache.removeOverlappingPair(first, second, dispatcher);
        }
    }
}

void DynamicsWorld::saveKinematicState(btScalar step) {
    for (btRigidBody* body : _measured) body->saveKinematicState(step);
}

}  // namespace Engine
