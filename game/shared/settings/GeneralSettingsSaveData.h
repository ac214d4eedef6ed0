#pragma once

#include "engine/core/Object.h"

namespace Game {

/// The player's settings, as the save file holds them.
struct GeneralSettingsSaveData {
    static constexpr float kDefaultSensitivity = 1.8F;
    /// The ends of the settings panel's slider.
    static constexpr float kMinSensitivity = 0.6F;
    static constexpr float kMaxSensitivity = 4.2F;

    static void Describe(Engine::Fields<GeneralSettingsSaveData>& fields);

    bool soundStatus = true;
    bool vibrationStatus = true;
    bool musicStatus = true;
    float sensitivity = kDefaultSensitivity;
};

}  // namespace Game
