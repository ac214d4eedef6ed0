#pragma once

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "game/level/zombies/SpawnPoint.h"

namespace Game {

/// Groups the points of one stage for whoever lays a level out. The game does not read it.
class Stage : public Engine::Component {
public:
    static void Describe(Engine::Fields<Stage>& fields) {
        fields.Add("playerPoint", &Stage::playerPoint);
        fields.Add("lookAtPoint", &Stage::lookAtPoint);
        fields.Add("stageIndex", &Stage::stageIndex);
        fields.Add("spawnPointIndex", &Stage::spawnPointIndex);
        fields.Add("spawnPoints", &Stage::spawnPoints);
    }

    std::string StageName() const { return fmt::format("(St. {0})", stageIndex); }
    Engine::Ref<SpawnPoint> LatestSpawnPoint() const { return spawnPoints.empty() ? nullptr : spawnPoints.back(); }

    Engine::Ref<Engine::SceneObject> playerPoint;
    Engine::Ref<Engine::SceneObject> lookAtPoint;
    int stageIndex = -1;
    int spawnPointIndex = 0;
    std::vector<Engine::Ref<SpawnPoint>> spawnPoints;
};

}  // namespace Game
