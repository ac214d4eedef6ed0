/*
 * Sends the player's end-screen choice to Firebase, with the level and the claim as parameters.
 */
#include "game/progression/analytics/LevelActionEventBusiness.h"

namespace Tarnholt::Integration::EventBusiness {

void LevelActionEventBusiness::TriggerLevelAction(LevelActionEventType actionEventType, int levelIndex,
                                                  std::string_view claimRewarded) {
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(levelIndex + 1);
    parameters.Append("claim_rewarded", claimRewarded);
    // With two enum values, whatever is not `Win` goes out as "level_fail_action".
    const bool won = actionEventType == LevelActionEventType::Win;
    Send(AnalyticsServiceType::Firebase, won ? "level_win_action" : "level_fail_action", std::move(parameters));
}

}  // namespace Tarnholt::Integration::EventBusiness
