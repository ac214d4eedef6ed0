#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Value.h"
#include "framework/levels/LevelBase.h"
#include "framework/levels/LevelTimeStat.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames::GameUtilities::inline Utilities {

/// The publisher's generic level helpers: one current level, the level counter, level events and a level timer.
class LevelUtility : public Fenwark::Singleton<LevelUtility> {
public:
    /// Null when none is loaded.
    static LevelBase* CurrentLevel() { return Instance()._currentLevel; }
    /// Refused while a level is loaded.
    static void LoadLevel(LevelBase& levelBase, Engine::Action onLoaded = nullptr, Engine::Action onLoading = nullptr);
    static void UnloadCurrentLevel(Engine::Action onUnloaded = nullptr, Engine::Action onUnloading = nullptr);

    /// Raises player data's level by one.
    static void LevelUp(bool sendEvent = true, bool autoSave = false);
    static void SendLevelStartEvents(std::uint64_t level);
    static void SendLevelCompleteEvents(std::uint64_t level);
    static void SendLevelFailEvents(std::uint64_t level);

    static void StartLevelTimer();
    /// The seconds since the start, without those in which the application was paused.
    static double StopLevelTimer();
    /// The running record.
    static const Models::LevelTimeStat& LevelTimeStat() { return Instance()._timeStat; }

    // Fill one before the matching send, which clears it.
    Engine::ValueMap LevelUpExtraParameters;
    Engine::ValueMap LevelStartExtraParameters;
    Engine::ValueMap LevelCompleteExtraParameters;
    Engine::ValueMap LevelFailExtraParameters;

    /// Made at its first line, with the game settings' flags of that moment: so it follows a remote value that came
    /// before.
    static QuorvaneGames::Utilities::Logger& Logger();

private:
    void OnPause(bool init, bool paused);

    LevelBase* _currentLevel = nullptr;
    bool _timingInitialized = false;
    Models::LevelTimeStat _timeStat;
    std::optional<Engine::DateTime> _pauseStart;
    std::optional<QuorvaneGames::Utilities::Logger> _logger;
};

}  // namespace QuorvaneGames::GameUtilities::inline Utilities
