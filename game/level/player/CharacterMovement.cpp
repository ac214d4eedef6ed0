/*
 * Moves the player through its navigation agent, either by walking to a destination or by placing
 * it at once.
 */
#include "game/level/player/CharacterMovement.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {

void CharacterMovement::Movement(const Engine::Vec3& target) const {
    _navmeshAgent->SetDestination(target);
}

void CharacterMovement::PlaceAt(const Engine::Vec3& position) const {
    // The agent is off while the position is set, so that it does not steer the object during the
    // jump.
    _navmeshAgent->SetEnabled(false);
    Owner().SetPosition(position);
    _navmeshAgent->SetEnabled(true);
}

void CharacterMovement::OnCreate() {
    ClaimInstance(*this, Duplicate::TakesOver);
    _navmeshAgent = GetComponent<Engine::NavMeshAgent>();
}

void CharacterMovement::Check(const Engine::Reader& reader) {
    // `GameManager` finds this component by the tag.
    Checks::NeedsTag(Owner(), Tags::kPlayer, reader);
    Checks::Needs<Engine::NavMeshAgent>(Owner(), reader);
}

}  // namespace Game
