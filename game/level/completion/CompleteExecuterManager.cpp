/*
 * Announces a won level, reports it with its play time, and clears the timer for the next level.
 * Begin does not end the step itself, so the chain waits here until CommandComplete is called from
 * elsewhere.
 */
#include "game/level/completion/CompleteExecuterManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "game/progression/analytics/AvailableCurrencyEventBusiness.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/LevelEventBusiness.h"

namespace Game {

void CompleteExecuterManager::Describe(Engine::Fields<CompleteExecuterManager>& fields) {
    fields.Add("_onLevelComplete", &CompleteExecuterManager::_onLevelComplete).Required();
    fields.Add("_onLevelIndexRequested", &CompleteExecuterManager::_onLevelIndexRequested).Required();
    fields.Add("_onTapToPlayClicked", &CompleteExecuterManager::_onTapToPlayClicked).Required();
}

void CompleteExecuterManager::OnUpdate() {
    // Starting a timer that already runs changes nothing; the time adds up until StoptLevelTimer
    // clears it.
    if (_isTimerEnabled) _levelCompletionTime += Engine::Time::Delta();
}

void CompleteExecuterManager::StoptLevelTimer() {
    _levelCompletionTime = 0;
    _isTimerEnabled = false;
}

void CompleteExecuterManager::Begin() {
    _onLevelComplete->RaiseEvent();

    const int levelIndex = _onLevelIndexRequested->RaiseEvent();
    const auto analytics = Analytics::EventBusinessHandler::InstanceOrWarn("the level's completion");
    // Whole seconds are reported with the fraction dropped: 83.9 is sent as 83.
    if (analytics) analytics->LevelEventBusiness()->LevelComplete(levelIndex, static_cast<int>(_levelCompletionTime));
    // Comes after the report, which needs the time, and runs even without analytics so that the
    // next level starts from zero.
    StoptLevelTimer();
    if (analytics) analytics->AvailableCurrencyEventBusiness()->OnLevelBusinessTriggered(levelIndex);
}

}  // namespace Game
