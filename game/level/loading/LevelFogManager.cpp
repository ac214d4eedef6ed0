/*
 * Reads a level's fog from data and writes it into the render settings that the whole engine
 * shares.
 */
#include "game/level/loading/LevelFogManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"

namespace Game {

// No field is required: one that the data leaves out keeps its default from the struct.
void LevelFogData::Describe(Engine::Fields<LevelFogData>& fields) {
    fields.Add("fogEnabled", &LevelFogData::fogEnabled);
    fields.Add("fogStartDistance", &LevelFogData::fogStartDistance);
    fields.Add("fogEndDistance", &LevelFogData::fogEndDistance);
    fields.Add("fogColor", &LevelFogData::fogColor);
}

// Assigns the fog as a whole, so nothing of the previous level's fog remains.
void LevelFogManager::SetupFogOnLevel(const LevelFogData& levelFogData) const {
    Engine::Slot<Engine::RenderSettings>().fog = {.enabled = levelFogData.fogEnabled,
                                                  .startDistance = levelFogData.fogStartDistance,
                                                  .endDistance = levelFogData.fogEndDistance,
                                                  .color = levelFogData.fogColor};
}

}  // namespace Game
