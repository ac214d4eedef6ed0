#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "game/level/loading/LevelFogManager.h"

namespace Game {

/// A level's template, with the fog that it is played in.
class LevelReferenceSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<LevelReferenceSO>& fields) {
        fields.Add("_level", &LevelReferenceSO::_level).Required();
        fields.Add("_levelFogData", &LevelReferenceSO::_levelFogData);
    }

    const Engine::Template& GetLevel() const { return *_level; }
    const LevelFogData& GetLevelFogData() const { return _levelFogData; }

private:
    Engine::Ref<Engine::Template> _level;
    LevelFogData _levelFogData;
};

}  // namespace Game
