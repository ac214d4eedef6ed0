/*
 * Steers the boss's agent through two phases, told apart by `_currentWaypointIndex`. The index
 * starts at 0 and `OnStart` moves it on at once, so with three tracks it runs 1, 2, 0. The return
 * to 0 starts the hunt in that same update, before the boss walks to the first track. With one
 * track or none the index never leaves 0, and the hunt begins on the first update.
 */
#include "game/level/zombies/SlendermanPatrol.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/level/zombies/ZombieAnimation.h"
#include "game/shared/Tags.h"

namespace Game {

void SlendermanPatrol::Describe(Engine::Fields<SlendermanPatrol>& fields) {
    fields.Add("waitTime", &SlendermanPatrol::_waitTime);
}

void SlendermanPatrol::OnStart() {
    _player = Engine::FindWithTag(Tags::kPlayer);
    _waypoints = Engine::FindAllWithTag(Tags::kTrack);
    _animator = GetComponent<Engine::Animator>();
    _navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    SetNextWaypoint();
}

void SlendermanPatrol::OnUpdate() {
    // `Zombie::Death` disables the agent, which also ends the patrol and the hunt.
    if (!_navMeshAgent->Enabled() || !_player) return;
    if (_navMeshAgent->RemainingDistance() <= _navMeshAgent->stoppingDistance) {
        _animator->SetBool(ZombieAnimation::kWalk, false);
        _timer += Engine::Time::Delta();
        if (_timer >= _waitTime) {
            SetNextWaypoint();
            _timer = 0;
        }
    }
    Attack();
}

void SlendermanPatrol::SetNextWaypoint() {
    // Once the hunt is on, the index must stay at 0, or `Attack` would stop following the player.
    if (!_isPatrol) return;
    _animator->SetBool(ZombieAnimation::kWalk, true);
    if (_waypoints.empty()) return;
    _currentWaypointIndex = (_currentWaypointIndex + 1) % _waypoints.size();
    _navMeshAgent->SetDestination(_waypoints[_currentWaypointIndex]->Position());
}

void SlendermanPatrol::Attack() {
    if (_currentWaypointIndex != 0) return;
    _isPatrol = false;
    // Repeated on every update, since the player moves. It also replaces the track that
    // `SetNextWaypoint` may just have chosen.
    _navMeshAgent->SetDestination(_player->Position());
    if (glm::distance(Owner().Position(), _player->Position()) > _navMeshAgent->stoppingDistance) return;
    _animator->SetBool(ZombieAnimation::kWalk, false);
    _animator->SetBool(ZombieAnimation::kAttack, true);
}

}  // namespace Game
