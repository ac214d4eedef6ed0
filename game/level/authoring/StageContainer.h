#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/level/authoring/Stage.h"

namespace Game {

/// The stages of the level that is being laid out.
class StageContainer : public Engine::Component {
public:
    static void Describe(Engine::Fields<StageContainer>& fields) { fields.Add("stages", &StageContainer::stages); }

    Engine::Ref<Stage> LatestStage() const { return stages.empty() ? nullptr : stages.back(); }

    std::vector<Engine::Ref<Stage>> stages;
};

}  // namespace Game
