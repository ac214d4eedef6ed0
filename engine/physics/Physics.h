#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/ProjectSettings.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Queries see enabled colliders where their objects are now, triggers included, but none that is being destroyed.
namespace Physics {

/// The nearest hit. A collider that the ray starts in is not hit. `direction` may have any length.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask layers = LayerMask::All());

/// The colliders that reach into a sphere, oldest first.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());
/// Whether there is any.
bool CheckSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());

/// The processor time spent within Bullet's steps since the launch: what benchmarks compare a whole frame with.
std::chrono::nanoseconds TimeInSteps();
/// The pairs of bodies whose boxes overlap and that Bullet's steps look at closely, each of them with a free body.
int PairsInSteps();

}  // namespace Physics

}  // namespace Engine
