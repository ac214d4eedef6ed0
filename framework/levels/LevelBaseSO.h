/*
 * Wraps a level in an asset so that it can be set up as data.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "framework/levels/SceneLevelBase.h"
#include "framework/levels/TemplateLevelBase.h"

namespace QuorvaneGames::GameUtilities::inline Models {

/// An asset that holds one level.
template <class T>
class LevelBaseSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<LevelBaseSO>& fields) { fields.Add("Level", &LevelBaseSO::Level).Required(); }

    // Held by value, so the pointer LevelUtility keeps to it stays good while the asset lives.
    T Level;
};

using TemplateLevelBaseSO = LevelBaseSO<TemplateLevelBase>;
using SceneLevelBaseSO = LevelBaseSO<SceneLevelBase>;

}  // namespace QuorvaneGames::GameUtilities::inline Models
