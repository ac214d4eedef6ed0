#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Walks its object over the navigation mesh, around obstacles and other agents.
///
/// Switching it off and on places it on the mesh where its object is, and clears its path; so does a new mesh.
/// If other code moves the object, the agent goes on from there. One that has no path, or has reached the very
/// end of it, is never pushed.
class NavMeshAgent final : public Component {
public:
    static void Describe(Fields<NavMeshAgent>& fields);

    /// Heads for the nearest point that it can reach. The path is ready on return, and repeating a destination costs
    /// nothing. Does nothing and gives false while the agent is off or there is no mesh.
    bool SetDestination(const Vec3& destination);
    /// It has a destination, reached or not.
    bool HasPath() const { return _destination.has_value(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const;

    /// The processor time spent within Detour's crowd update since the launch: what benchmarks compare a whole frame
    /// with.
    static std::chrono::nanoseconds TimeInCrowdUpdates();

    float speed = 3.5F;
    float acceleration = 8;
    /// In degrees a second.
    float angularSpeed = 240;
    /// It comes to a stand just inside this distance from the end of its path.
    float stoppingDistance = 0;
    /// How much room it keeps from other agents.
    float radius = 0.35F;
    float height = 1.8F;
    /// Whether it turns its object to where it goes.
    bool updateRotation = true;

private:
    friend class Crowd;

    static constexpr int kNotPlaced = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Check(const Reader& reader) override;

    std::optional<Vec3> _destination;
    /// Its index in Detour's crowd.
    int _place = kNotPlaced;
    /// Where its object was left, to tell when other code has moved it.
    Vec3 _lastPosition{0};
    /// Where on the mesh it stands in this frame; none while it walks.
    std::optional<Vec3> _standingAt;
};

}  // namespace Engine
