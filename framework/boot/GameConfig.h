#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/logging/LogFlags.h"

namespace QuorvaneGames::GameUtilities::inline Models {

/// Where player data is kept.
enum class DataType : std::uint8_t { Preferences, PersistentData };

/// The settings of the boot and of player data.
class GameConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<GameConfig>& fields);

    /// Those of the asset; every level when it is missing.
    static QuorvaneGames::Utilities::LogFlags CurrentLogFlags();
    QuorvaneGames::Utilities::LogFlags LogFlags() const { return _logFlags; }

    bool OverrideLogFlagsToAllOnDebugMode = true;
    Models::DataType DataType = Models::DataType::Preferences;
    /// Without it, player data is written on the global save signal.
    bool AutoSave = false;
    bool DisableAutoLoadNextSceneOnDebug = false;
    /// The build index of the scene that follows the loading scene.
    int sceneId = 1;
    bool OpenDebugMenuOnTestDevices = false;
    /// Advertising ids.
    std::vector<std::string> TestDeviceIds;

private:
    QuorvaneGames::Utilities::LogFlags _logFlags = QuorvaneGames::Utilities::LogFlags::Error;
};

}  // namespace QuorvaneGames::GameUtilities::inline Models
