#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class NavMeshAgent;
}  // namespace Engine

namespace Game {

/// Walks a boss along the level's objects tagged "Track", from the second on, and then sets it on the player for good.
class SlendermanPatrol : public Engine::Component {
public:
    static void Describe(Engine::Fields<SlendermanPatrol>& fields);

    void SetNextWaypoint();
    /// Hunts, once the circuit has come back to the first track.
    void Attack();
    bool IsPatrolling() const { return _isPatrol; }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _waypoints;
    /// The seconds that it stands at each track.
    float _waitTime = 10'000;
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    Engine::Ref<Engine::Animator> _animator;
    std::size_t _currentWaypointIndex = 0;
    float _timer = 0;
    bool _isPatrol = true;
    Engine::Ref<Engine::SceneObject> _player;
};

}  // namespace Game
