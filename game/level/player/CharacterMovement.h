#pragma once

#include "game/shared/Instances.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

/// Carries the player over the navigation mesh, when told to.
class CharacterMovement : public Engine::Component {
public:
    static Engine::Ref<CharacterMovement> Instance() { return InstanceOf<CharacterMovement>(); }

    void Movement(const Engine::Vec3& target) const;
    /// Puts the player there at once, standing.
    void PlaceAt(const Engine::Vec3& position) const;

    /// The stage that the player is at or heading for.
    int stage = 0;

private:
    void OnCreate() override;
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<Engine::NavMeshAgent> _navmeshAgent;
};

}  // namespace Game
