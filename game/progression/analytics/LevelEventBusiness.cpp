/*
 * Reports level starts, completions, restarts and failures to Firebase and Adjust. Each of the
 * four `Level...` calls turns its zero-based index into a one-based level, fills a fresh parameter
 * map and passes both to `SendEventToServices`. That method asks `GetEventName` for a name per
 * service and sends twice.
 */
#include "game/progression/analytics/LevelEventBusiness.h"

#include <array>

#include "engine/core/Format.h"

namespace Tarnholt::Integration::EventBusiness {
namespace {

/// By `LevelEventType`.
constexpr std::array<std::string_view, 4> kEndings{"start", "complete", "restart", "fail"};

}  // namespace

void LevelEventBusiness::LevelStart(int levelIndex) {
    // The same `levelIndex + 1` goes into the name and the parameters, so both services report one
    // level.
    SendEventToServices(LevelEventType::Start, levelIndex + 1, GetFreshParametersWithLevelIndex(levelIndex + 1));
}

void LevelEventBusiness::LevelComplete(int levelIndex, int completionTimeInSec) {
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(levelIndex + 1);
    parameters.Append("level_complete_time", std::to_string(completionTimeInSec));
    SendEventToServices(LevelEventType::Complete, levelIndex + 1, std::move(parameters));
}

void LevelEventBusiness::LevelFail(int levelIndex, int stageIndex, std::string_view failReason) {
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(levelIndex + 1);
    parameters.Append("stage_index", std::to_string(stageIndex));
    parameters.Append("fail_reason", failReason);
    SendEventToServices(LevelEventType::Fail, levelIndex + 1, std::move(parameters));
}

void LevelEventBusiness::LevelRestart(int levelIndex) {
    SendEventToServices(LevelEventType::Restart, levelIndex + 1, GetFreshParametersWithLevelIndex(levelIndex + 1));
}

void LevelEventBusiness::SendEventToServices(LevelEventType eventType, int level, Engine::ValueMap parameters) {
    using enum AnalyticsServiceType;
    // The map is moved away here, so nothing after this line may read it. Adjust's send takes no
    // parameters.
    Send(Firebase, GetEventName(eventType, Firebase, level), std::move(parameters));
    Send(Adjust, GetEventName(eventType, Adjust, level));
}

std::string LevelEventBusiness::GetEventName(LevelEventType eventType, AnalyticsServiceType serviceType, int level) {
    const auto type = static_cast<std::size_t>(eventType);
    // The enum's value is the index into `kEndings`, so both must keep one order. A value past the
    // end yields an empty name.
    if (type >= kEndings.size()) return {};
    // `Complete` at level 7 gives "level7_complete" for Adjust and "level_complete" for Firebase.
    return serviceType == AnalyticsServiceType::Adjust ? Engine::Format("level{0}_{1}", level, kEndings[type])
                                                       : Engine::Format("level_{0}", kEndings[type]);
}

}  // namespace Tarnholt::Integration::EventBusiness
