#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {
class Template;
}

namespace Game {

/// The catalogue of zombies that spawn points draw from.
class ZombiesSO : public Engine::Asset {
public:
    using Templates = std::vector<Engine::Ref<Engine::Template>>;

    static void Describe(Engine::Fields<ZombiesSO>& fields);

    Templates defaultZombies;
    Templates specialZombies;
    Templates dogZombies;
    /// The heavy boss, then the patrolling one.
    Templates boss;
    float walkerSpeed = 0;
    float runnerSpeed = 0;
};

}  // namespace Game
