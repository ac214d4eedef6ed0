/*
 * Tracks one current level, raises the player's level, sends level events and times a level. The
 * state sits in the singleton that the static methods reach through Instance. A level is current
 * from before its load begins until its unload has finished. The timer runs apart from this:
 * StartLevelTimer opens a record, OnPause adds the pauses and StopLevelTimer takes the record out.
 */
#include "framework/levels/LevelUtility.h"

#include "engine/core/Clock.h"
#include "framework/UpperFloors.h"
#include "framework/player/PlayerData.h"
#include "framework/runtime/PauseStateManager.h"

namespace QuorvaneGames::GameUtilities::inline Utilities {
namespace {

const LevelAnalytics& Analytics() {
    return UpperFloors::Instance().Connected().levelAnalytics;
}

std::string LevelName(std::uint64_t level) {
    return Engine::Format("level{0}", level);
}

Engine::DateTime Now() {
    return Engine::Slot<Engine::Clock>().UtcNow();
}

}  // namespace

QuorvaneGames::Utilities::Logger& LevelUtility::Logger() {
    std::optional<QuorvaneGames::Utilities::Logger>& logger = Instance()._logger;
    if (!logger) logger = {.Flags = GameConfig::CurrentLogFlags(), .Prefix = "LevelUtility"};
    return *logger;
}

void LevelUtility::LoadLevel(LevelBase& levelBase, Engine::Action onLoaded, Engine::Action onLoading) {
    if (CurrentLevel()) return Logger().Error("Current Level is not unloaded!");
    // Set before Load, as a template level's root component finds its level through CurrentLevel
    // and reports to it.
    Instance()._currentLevel = &levelBase;
    levelBase.Load(std::move(onLoaded), std::move(onLoading));
}

void LevelUtility::UnloadCurrentLevel(Engine::Action onUnloaded, Engine::Action onUnloading) {
    if (!CurrentLevel()) return Logger().Error("CurrentLevel is already null");
    const auto done = [onUnloaded] {
        // Cleared before the callback, so that onUnloaded may call LoadLevel without being
        // refused.
        Instance()._currentLevel = nullptr;
        onUnloaded();
    };
    CurrentLevel()->Unload(done, std::move(onUnloading));
}

void LevelUtility::LevelUp(bool sendEvent, bool autoSave) {
    const std::uint64_t level = PlayerData::Level() + 1;
    PlayerData::SetLevel(level);
    Logger().Info("Level is now {0}", level);
    if (autoSave) PlayerData::SaveManually();

    // Taken out even when no event is sent, so they cannot end up on a later level-up. From level
    // 4, the events carry 5.
    const Engine::ValueMap extra = std::exchange(Instance().LevelUpExtraParameters, {});
    if (!sendEvent) return;
    Analytics().sendLevelEvent(level, "up");
    Analytics().sendLevelUp(static_cast<std::int64_t>(level), extra);
}

void LevelUtility::SendLevelStartEvents(std::uint64_t level) {
    Analytics().sendLevelEvent(level, "start");
    Analytics().sendLevelStart(LevelName(level), std::exchange(Instance().LevelStartExtraParameters, {}));
}

void LevelUtility::SendLevelCompleteEvents(std::uint64_t level) {
    Analytics().sendLevelEvent(level, "complete");
    Analytics().sendLevelEnd(LevelName(level), true, std::exchange(Instance().LevelCompleteExtraParameters, {}));
}

void LevelUtility::SendLevelFailEvents(std::uint64_t level) {
    Analytics().sendLevelEvent(level, "fail");
    Analytics().sendLevelEnd(LevelName(level), false, std::exchange(Instance().LevelFailExtraParameters, {}));
}

void LevelUtility::StartLevelTimer() {
    LevelUtility& self = Instance();
    // Subscribes at the first start and stays subscribed, so a restart does not record pauses
    // twice.
    if (!std::exchange(self._timingInitialized, true)) {
        Fenwark::PauseStateManager::Paused().Subscribe({&self, &LevelUtility::OnPause});
    }
    // Pauses from before this start are not this start's to subtract.
    self._timeStat = {.StartTime = Now()};
    self._pauseStart.reset();
    Logger().Info("Timer has started at {0:G}.", self._timeStat.StartTime);
}

double LevelUtility::StopLevelTimer() {
    LevelUtility& self = Instance();
    // Tells whether the timer was ever started. A second stop in a row passes, finds an empty
    // record and returns 0.
    if (!self._timingInitialized) {
        Logger().Error("Timer has not been started.");
        return 0;
    }
    Models::LevelTimeStat stat = std::exchange(self._timeStat, {});
    stat.EndTime = Now();
    Logger().Info("Timer has stopped at {0:G}. Duration: {1}", stat.EndTime, stat.Duration());
    return stat.Duration();
}

void LevelUtility::OnPause(bool init, bool paused) {
    // A call with init set tells the present state, not a change. Without a start time, the timer
    // is not running.
    if (init || !_timeStat.StartTime) return;
    if (paused) {
        _pauseStart = Now();
    } else if (const auto start = std::exchange(_pauseStart, std::nullopt)) {
        const Engine::DateTime end = Now();
        // Started at 12:00:00, paused from 12:00:10 to 12:00:25 and stopped at 12:01:00, a level
        // lasted 60 - 15 = 45 s.
        _timeStat.PauseIntervals.emplace_back(*start, end);
        Logger().Info("Level had been paused for {0} seconds.", Engine::ToSeconds(end - *start));
    }
}

}  // namespace QuorvaneGames::GameUtilities::inline Utilities
