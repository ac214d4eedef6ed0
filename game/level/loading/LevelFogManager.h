/*
 * Holds the fog values of a level, with defaults, and the component that applies them when
 * LevelController loads that level.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Game {

struct LevelFogData {
    static void Describe(Engine::Fields<LevelFogData>& fields);

    bool fogEnabled = true;
    float fogStartDistance = 8;
    float fogEndDistance = 20;
    Engine::Color fogColor{157 / 255.0F, 178 / 255.0F, 204 / 255.0F};
};

/// Hands a level's fog to the renderer.
class LevelFogManager : public Engine::Component {
public:
    void SetupFogOnLevel(const LevelFogData& levelFogData) const;
};

}  // namespace Game
