/*
 * Opens one end screen at a time and sees to its exit. Two event channels lead to Open, which
 * takes a screen while none is current. NextLevel and Retry both pass through BeginLeaving, which
 * lets the first call go on and schedules ResetUI. The current screen and the click flag are the
 * shared state: Open clears the flag, and leaving or resetting sets it.
 */
#include "game/level/endscreens/CompleteFailUIManager.h"

#include "engine/assets/Fields.h"
#include "game/level/loading/LevelController.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/LevelEventBusiness.h"
#include "game/shared/audio/VibrationManager.h"

namespace Tarnholt::Manager {
namespace {

/// The screen goes when the picture has faded out.
constexpr double kResetSeconds = 0.5;

}  // namespace

void CompleteFailUIManager::Describe(Engine::Fields<CompleteFailUIManager>& fields) {
    using Self = CompleteFailUIManager;
    fields.Add("_buttonVibration", &Self::_buttonVibration);
    fields.Add("_completeVibration", &Self::_completeVibration);
    fields.Add("_failVibration", &Self::_failVibration);
    fields.Add("levelCompleteUI", &Self::_levelCompleteUI).Required();
    fields.Add("deadUIManager", &Self::_deadUIManager).Required();
    fields.Add("_levelController", &Self::_levelController).Required();
    fields.Add("_onLevelIndexRequested", &Self::_onLevelIndexRequested).Required();
    fields.Add("_onLevelComplete", &Self::_onLevelComplete).Required();
    fields.Add("_onPlayerDead", &Self::_onPlayerDead).Required();

    fields.Method("NextLevel", &Self::NextLevel);
    fields.Method("Retry", &Self::Retry);
}

void CompleteFailUIManager::OnEnable() {
    Listen(_onLevelComplete, &CompleteFailUIManager::LevelCompleteUI);
    Listen(_onPlayerDead, &CompleteFailUIManager::PlayerDeadUI);
}

void CompleteFailUIManager::Open(const Engine::Ref<Game::EndUIABS>& screen, Engine::HapticPreset vibration) {
    if (_currentEndUI) return;
    _isClicked = false;
    _currentEndUI = screen;
    screen->InitUI();
    Game::Vibrate(vibration);
}

bool CompleteFailUIManager::BeginLeaving() {
    // The exchange sets the flag and returns its old value: the first tap reads false and goes on,
    // a second reads true and stops here.
    if (std::exchange(_isClicked, true)) return false;
    // The callers ask for the level change right after this, so the screen is still up at that
    // moment.
    Engine::After(Engine::Seconds(kResetSeconds), {this, &CompleteFailUIManager::ResetUI}, this);
    return true;
}

void CompleteFailUIManager::NextLevel() {
    if (!BeginLeaving()) return;
    Game::Vibrate(_buttonVibration);
    _levelController->LevelUpAndLoadNextLevel();
}

void CompleteFailUIManager::Retry() {
    if (!BeginLeaving()) return;
    _levelController->OnLevelRestart();
    // Without analytics just the report is dropped, as the restart has been asked for already.
    if (const auto analytics = Game::Analytics::EventBusinessHandler::InstanceOrWarn("the restart")) {
        analytics->LevelEventBusiness()->LevelRestart(_onLevelIndexRequested->RaiseEvent());
    }
}

void CompleteFailUIManager::ResetUI() {
    _isClicked = true;
    // The slot is emptied before the screen is reset, so a repeated call finds null and does
    // nothing.
    if (const auto screen = std::exchange(_currentEndUI, nullptr)) screen->ResetUI();
}

}  // namespace Tarnholt::Manager
