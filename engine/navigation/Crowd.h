#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/navigation/DetourMesh.h"

namespace Engine {

class NavMeshAgent;

/// Moves the enabled agents with Detour's crowd: `Slot<Crowd>()`. For this folder only; others use NavMeshAgent.h.
/// An agent is put on the mesh when it first needs to be, so agents and meshes may come and go in any order.
class Crowd {
public:
    Crowd();

    /// Replaces the mesh, for as long as `surface` lasts. Every agent loses its path.
    void WalkOn(std::shared_ptr<DetourMesh> mesh, Handle surface);
    void Add(NavMeshAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent);
    /// Takes it off the mesh and clears its path.
    void Lift(NavMeshAgent& agent);
    bool Send(NavMeshAgent& agent, const Vec3& destination);

    float RemainingDistance(const NavMeshAgent& agent) const;
    Vec3 Velocity(const NavMeshAgent& agent) const;
    std::chrono::nanoseconds TimeInUpdates() const { return _timeInUpdates; }

private:
    void Update();
    /// Makes sure that there is a crowd with room for all agents; false when there is no mesh.
    bool Prepare();
    /// Puts it on the mesh at its object, unless it is there already.
    void Place(NavMeshAgent& agent);
    void Unplace(NavMeshAgent& agent);
    void Plan(NavMeshAgent& agent);
    /// Decides whether it walks or stands in this frame, and how fast.
    void Steer(NavMeshAgent& agent);
    /// Takes back what Detour has pushed a standing agent by, as far as it will not give way.
    void HoldGround(NavMeshAgent& agent);
    void MoveObject(NavMeshAgent& agent);
    dtCrowdAgent& Walker(const NavMeshAgent& agent) const;

    std::shared_ptr<DetourMesh> _mesh;
    Handle _surface;
    std::unique_ptr<dtCrowd> _native;
    std::vector<NavMeshAgent*> _agents;
    std::chrono::nanoseconds _timeInUpdates{};
    Subscription _onUpdate;
};

}  // namespace Engine
