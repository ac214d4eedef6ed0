/*
 * Answers ray and sphere queries from Bullet's world and hands back the engine's own colliders.
 * Both kinds of query first let PhysicsWorld bring the bodies up to their objects, then run
 * Bullet's test with a callback that filters by layer. A ray keeps its nearest hit and works out
 * point, normal and distance afterwards; the two sphere queries share one search and differ in
 * what they do with a collider it finds.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

/// Bullet closes in on a hit step by step, which leaves the normal rough; the collider's shape gives the exact one.
Vec3 NormalAt(const Collider& collider, const Vec3& point) {
    const auto [kind, halfSize] = collider.Shape();
    const Quat rotation = collider.Owner().Rotation();
    const Vec3 local = glm::inverse(rotation) * (point - collider.WorldCenter());
    if (kind != ColliderShape::Kind::Box) {
        // What is left of the half size without the radius is the line that the round surface
        // surrounds. Half sizes (0.5, 1, 0.5) give a spine of (0, 0.5, 0); a sphere's shrinks to
        // its center. A local point (0.5, 0.2, 0) clamps to (0, 0.2, 0), so its normal is (1, 0,
        // 0).
        const Vec3 spine = halfSize - std::min({halfSize.x, halfSize.y, halfSize.z});
        return rotation * Normalized(local - glm::clamp(local, -spine, spine));
    }
    // On the face that was hit this is about 0, and below 0 along the other axes, so the largest
    // marks the face. Half sizes (1, 2, 3) and a local point (-1, 0.5, 2) give (0, -1.5, -1): the
    // x axis, and the point's sign makes the normal -x.
    const btVector3 beyondFace = ToBullet(glm::abs(local) - halfSize);
    const int axis = beyondFace.maxAxis();
    Vec3 normal(0);
    normal[axis] = std::copysign(1.0F, local[axis]);
    return rotation * normal;
}

class NearestHit final : public btCollisionWorld::RayResultCallback {
public:
    NearestHit(const Vec3& origin, const Vec3& direction, float length, LayerMask layers)
        : from(origin), to(origin + Normalized(direction) * length), _layers(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _layers.Contains(Body::Of(*proxy).Layer()); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool /*normalInWorldSpace*/) override {
        // For a compound shape Bullet passes the child's index as the triangle index; without
        // shape info there is just collider 0.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider& collider = Body::Of(*result.m_collisionObject).ColliderAt(index);
        // A doomed collider leaves the fraction as it was, so the ray goes on to what lies behind
        // it. Bullet reports only hits nearer than that fraction, which is why none are compared
        // here.
        if (!collider.IsDoomed()) {
            _collider = &collider;
            m_closestHitFraction = result.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    std::optional<RaycastHit> Result() const {
        if (!_collider) return std::nullopt;
        const Vec3 point = Lerp(from, to, m_closestHitFraction);
        return RaycastHit{_collider, point, NormalAt(*_collider, point), glm::distance(from, point)};
    }

    const Vec3 from;
    const Vec3 to;

private:
    LayerMask _layers;
    Collider* _collider = nullptr;
};

template <class Visit>
void ForEachInSphere(const Vec3& center, float radius, LayerMask layers, Visit visit) {
    PhysicsWorld& world = Slot<PhysicsWorld>();
    world.FollowObjects();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(center, kNoRotation));
    world.ForEachOverlap(
        probe, [layers](const Body& body) { return layers.Contains(body.Layer()); }, visit);
}

}  // namespace

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers) {
    NearestHit nearest(origin, direction, maxDistance, layers);
    // A zero direction or distance leaves no ray, and Bullet would have to normalize its zero
    // length.
    if (nearest.from == nearest.to) return std::nullopt;
    PhysicsWorld& world = Slot<PhysicsWorld>();
    world.FollowObjects();
    world.Native().rayTest(ToBullet(nearest.from), ToBullet(nearest.to), nearest);
    return nearest.Result();
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    ForEachInSphere(center, radius, layers, [&found](Collider& collider) { found.emplace_back(&collider); });
    // One collider may be visited several times. Sorting by serial puts its repeats side by side,
    // as std::unique needs, and also gives the promised order.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Serial(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool CheckSphere(const Vec3& center, float radius, LayerMask layers) {
    bool any = false;
    ForEachInSphere(center, radius, layers, [&any](Collider&) { any = true; });
    return any;
}

std::chrono::nanoseconds TimeInSteps() {
    return Slot<PhysicsWorld>().TimeInSteps();
}

int PairsInSteps() {
    return Slot<PhysicsWorld>().Native().getPairCache()->getNumOverlappingPairs();
}

}  // namespace Engine::Physics
