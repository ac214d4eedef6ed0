#pragma once

#include "engine/core/Object.h"

namespace Game {

/// The player's settings, as the save file holds them.
struct GeneralSettingsSaveData {
    static constexpr float kDefaultSensitivity = 1.8F;

    static void Describe(Engine::Fields<GeneralSettingsSaveData>& fields);

    bool soundStatus = true;
    bool vibrationStatus = true;
    bool musicStatus = true;
    float sensitivity = kDefaultSensitivity;
};

}  // namespace Game
