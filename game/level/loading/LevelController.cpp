/*
 * Keeps the index of the current level and swaps level objects in the scene. Levelling up changes
 * the index and announces it, then takes the same road as a restart: a fade, and after it
 * LoadLevel, which replaces the level, sets its fog and raises the initialise event a frame later.
 * The index is kept from going negative wherever it is changed or restored.
 */
#include "game/level/loading/LevelController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/level/loading/LevelOrderData.h"
#include "game/level/loading/LevelReferenceSO.h"
#include "game/level/run/TapToPlayManager.h"

namespace Game {
namespace {

constexpr float kFadeSeconds = 0.5F;

/// The index of a level whose number, which is one more, still fits an int.
int ValidIndex(std::int64_t index) {
    return static_cast<int>(std::clamp<std::int64_t>(index, 0, std::numeric_limits<int>::max() - 1));
}

}  // namespace

void LevelController::Describe(Engine::Fields<LevelController>& fields) {
    fields.Add("_levelIndex", &LevelController::_levelIndex);
    fields.Add("_levelOrderData", &LevelController::_levelOrderData).Required();
    fields.Add("_tapToPlayManager", &LevelController::_tapToPlayManager);
    fields.Add("_levelFogManager", &LevelController::_levelFogManager).Required();
    fields.Add("_levelIndexRequested", &LevelController::_levelIndexRequested).Required();
    fields.Add("_onLevelInitialize", &LevelController::_onLevelInitialize).Required();
    fields.Add("_fadeChannelSO", &LevelController::_fadeChannelSO).Required();
    fields.Add("_levelIndexChanged", &LevelController::_levelIndexChanged).Required();
    fields.Method("LevelUpAndLoadNextLevel", &LevelController::LevelUpAndLoadNextLevel);
    fields.Method("OnLevelRestart", &LevelController::OnLevelRestart);
}

int LevelController::LevelCount() const {
    return static_cast<int>(_levelOrderData->LevelChannels().size());
}

void LevelController::LoadLevel() {
    if (_currentLevelGO) _currentLevelGO->Destroy();
    // Past the end of the order each call may give a different level, so the answer is kept and
    // used for both the object and its fog.
    _levelReferenceSO = _levelOrderData->GetLevelScene(_levelIndex);
    _currentLevelGO = _levelReferenceSO->GetLevel().Instantiate();

    if (!_tapToPlayManager) _tapToPlayManager = Engine::Slot<Engine::Scenes>().FindFirst<TapToPlayManager>();
    if (_tapToPlayManager) _tapToPlayManager->OpenTapToPlayNonInteractible();
    _levelFogManager->SetupFogOnLevel(_levelReferenceSO->GetLevelFogData());

    // A second load before the next frame cancels the pending event, so that only the latest level
    // is initialised.
    _initializing.Stop();
    _initializing = Engine::After(Engine::NextFrame(), {this, &LevelController::InitializeLevel}, this);
}

void LevelController::LoadLevelAsync() {
    _fadeChannelSO->FadeOut(kFadeSeconds);
    // Waits exactly as long as the fade lasts. LoadLevel reads the index only then, so a change
    // made during the fade still counts.
    Engine::After(Engine::Delay(kFadeSeconds), {this, &LevelController::LoadLevel}, this);
}

void LevelController::LevelUpAndLoadNextLevel() {
    ChangeLevelIndex(1);
    LoadLevelAsync();
}

void LevelController::OnLevelRestart() {
    // Undoes any slowed or stopped time left from the run, so that the new one starts at normal
    // speed.
    Engine::Time::SetScale(1);
    LoadLevelAsync();
}

void LevelController::ChangeLevelIndex(int value) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped. Index 0 with a value of
    // -1 stays 0, and the event is raised even then.
    _levelIndex = ValidIndex(std::int64_t{_levelIndex} + value);
    _levelIndexChanged->RaiseEvent(_levelIndex);
}

// Raises no change event and loads nothing; a negative saved index becomes 0.
void LevelController::RestoreState(const Engine::Value& state) {
    _levelIndex = ValidIndex(state.As<std::int32_t>());
}

void LevelController::OnEnable() {
    Listen(_levelIndexRequested, &LevelController::LevelIndex);
}

void LevelController::InitializeLevel() const {
    _onLevelInitialize->RaiseEvent();
}

}  // namespace Game
