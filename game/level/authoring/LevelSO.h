#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

namespace Game {

/// Names the template that is being worked on. The game does not read it.
class LevelSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<LevelSO>& fields) { fields.Add("levelTemplate", &LevelSO::levelTemplate); }

    Engine::Ref<Engine::Template> levelTemplate;
};

}  // namespace Game
