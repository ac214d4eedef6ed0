/*
 * Opens the next gun's stats when the progress bar is full, and completes in the same call either
 * way. The stats come back from an event raised with the gun's type, and fill the text bars in
 * order.
 */
#include "game/level/endscreens/CompleteStatManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Slider.h"
#include "game/progression/bars/StatTextBar.h"
#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/guns/WeaponUpgradeData.h"
#include "game/progression/unlock/WeaponProgressManager.h"

namespace Tarnholt::Manager::Complete {

void CompleteStatManager::Describe(Engine::Fields<CompleteStatManager>& fields) {
    fields.Add("_progressBar", &CompleteStatManager::_progressBar).Required();
    fields.Add("_newWeaponStatsParent", &CompleteStatManager::_newWeaponStatsParent).Required();
    fields.Add("newWeaponStats", &CompleteStatManager::_newWeaponStats);
    fields.Add("_onWeaponNextUpgradeDataRequested", &CompleteStatManager::_onWeaponNextUpgradeDataRequested).Required();
}

void CompleteStatManager::Begin() {
    // The bar is read once, at this moment. One still filling, at 0.8 for example, would open
    // nothing, which is why the step that fills it has to finish first.
    if (_progressBar->GetValue() >= 1) GetAndOpenNextWeaponStats();
    Engine::LogInfo("CompleteStatManager Command Completed ! ");
    CommandComplete();
}

void CompleteStatManager::GetAndOpenNextWeaponStats() const {
    _newWeaponStatsParent->SetActive(true);
    const Game::WeaponProgressData* next = Game::WeaponProgressManager::Instance()->GetNextWeapon();
    if (!next) return;

    const auto stats = _onWeaponNextUpgradeDataRequested->RaiseEvent(next->weaponType);
    // The shorter list sets the limit: four stats and three bars fill three bars, and two stats
    // fill the first two.
    for (std::size_t row = 0; row < std::min(stats.size(), _newWeaponStats.size()); ++row) {
        const Game::WeaponStatTypeSO& kind = *stats[row].StatType();
        _newWeaponStats[row]->SetupText(kind.statImg, kind.statName, stats[row].Value());
    }
}

}  // namespace Tarnholt::Manager::Complete
