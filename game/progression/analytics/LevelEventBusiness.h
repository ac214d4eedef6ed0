#pragma once

#include <string>
#include <string_view>

#include "game/progression/analytics/EventBusiness.h"

namespace Tarnholt::Integration::EventBusiness {

enum class LevelEventType { Start, Complete, Restart, Fail };

/// Reports what happens to a level. A `levelIndex` counts from 0 and a `level` from 1.
class LevelEventBusiness : public EventBusiness {
public:
    void LevelStart(int levelIndex);
    void LevelComplete(int levelIndex, int completionTimeInSec);
    void LevelFail(int levelIndex, int stageIndex, std::string_view failReason);
    void LevelRestart(int levelIndex);

    /// Firebase gets the parameters; Adjust gets the level within the event's name.
    void SendEventToServices(LevelEventType eventType, int level, Engine::ValueMap parameters);
    static std::string GetEventName(LevelEventType eventType, AnalyticsServiceType serviceType, int level);
};

}  // namespace Tarnholt::Integration::EventBusiness
