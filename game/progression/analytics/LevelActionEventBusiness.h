#pragma once

#include <string_view>

#include "game/progression/analytics/EventBusiness.h"

namespace Tarnholt::Integration::EventBusiness {

enum class LevelActionEventType { Win, Fail };

/// Reports what the player chose on an end screen. A `levelIndex` counts from 0.
class LevelActionEventBusiness : public EventBusiness {
public:
    void TriggerLevelAction(LevelActionEventType actionEventType, int levelIndex, std::string_view claimRewarded);

    void TriggerLevelWinAction(int levelIndex, std::string_view claimRewarded) {
        TriggerLevelAction(LevelActionEventType::Win, levelIndex, claimRewarded);
    }
    void TriggerLevelFailAction(int levelIndex, std::string_view claimRewarded) {
        TriggerLevelAction(LevelActionEventType::Fail, levelIndex, claimRewarded);
    }
};

}  // namespace Tarnholt::Integration::EventBusiness
