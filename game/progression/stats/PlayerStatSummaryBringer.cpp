/*
 * Answers requests for a summary of the player's stats. Once enabled, it listens on a channel that
 * returns a value, and for each request it looks up three configured kinds in the player's
 * container. The shared pointers it finds go into a new summary, so the summary is fresh but the
 * stats are the container's own.
 */
#include "game/progression/stats/PlayerStatSummaryBringer.h"

#include "game/progression/stats/PlayerStatContainer.h"
#include "game/progression/stats/PlayerStatSummary.h"

namespace Game {

void PlayerStatSummaryBringer::Describe(Engine::Fields<PlayerStatSummaryBringer>& fields) {
    using Self = PlayerStatSummaryBringer;
    fields.Add("_playerStatContainer", &Self::_playerStatContainer).Required();
    fields.Add("_damageStatType", &Self::_damageStatType).Required();
    fields.Add("_reloadStatType", &Self::_reloadStatType).Required();
    fields.Add("_ammoCapacityStatType", &Self::_ammoCapacityStatType).Required();
    fields.Add("_onPlayerStatSummaryRequested", &Self::_onPlayerStatSummaryRequested).Required();
}

void PlayerStatSummaryBringer::OnEnable() {
    Engine::LogInfo("LISTENING : " + _onPlayerStatSummaryRequested->Path());
    Listen(_onPlayerStatSummaryRequested, &PlayerStatSummaryBringer::OnPlayerStatSummaryRequested);
}

void PlayerStatSummaryBringer::OnDisable() {
    Engine::LogInfo("DISABLING : " + Owner().Name());
}

std::shared_ptr<PlayerStatSummary> PlayerStatSummaryBringer::OnPlayerStatSummaryRequested() const {
    // A kind that the container lacks leaves a null member, and GetStat logs it; the summary
    // itself is never null.
    return std::make_shared<PlayerStatSummary>(PlayerStatSummary{_playerStatContainer->GetStat(_damageStatType),
                                                                 _playerStatContainer->GetStat(_reloadStatType),
                                                                 _playerStatContainer->GetStat(_ammoCapacityStatType)});
}

}  // namespace Game
