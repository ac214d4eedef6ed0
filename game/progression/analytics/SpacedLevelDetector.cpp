/*
 * Filters a channel's level events down to milestones and passes those to a subclass hook.
 * `OnCreate` finds the highest listed level, `OnEnable` subscribes, and each event is then tested
 * against the list and the loop.
 */
#include "game/progression/analytics/SpacedLevelDetector.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"

namespace Tarnholt::Integration::EventBusiness {

void SpacedLevelDetector::Describe(Engine::Fields<SpacedLevelDetector>& fields) {
    fields.Add("_levels", &SpacedLevelDetector::_levels);
    fields.Add("_loopLevelCount", &SpacedLevelDetector::_loopLevelCount);
    fields.Add("_onLevelBusiness", &SpacedLevelDetector::_onLevelBusiness);
}

void SpacedLevelDetector::OnCreate() {
    // Without listed levels `_maxLevel` keeps the largest int, so no level is higher and the loop
    // never begins.
    if (!_levels.empty()) _maxLevel = std::ranges::max(_levels);
}

void SpacedLevelDetector::OnEnable() {
    if (_onLevelBusiness) Listen(_onLevelBusiness, &SpacedLevelDetector::OnLevelBusinessTriggered);
}

bool SpacedLevelDetector::HasLevel(int level) const {
    return std::ranges::find(_levels, level) != _levels.end();
}

bool SpacedLevelDetector::HigherThanMaxLevelAndInLoop(int level) const {
    // With a highest level of 60 and a loop of 50, 60 % 50 is 10, so 110 and 160 match. The test
    // for a positive count must precede the `%`, which is undefined for zero.
    return HigherThanMaxLevel(level) && _loopLevelCount > 0 && level % _loopLevelCount == _maxLevel % _loopLevelCount;
}

void SpacedLevelDetector::OnLevelBusinessTriggered(int levelIndex) {
    const int level = levelIndex + 1;
    const bool inLoop = HigherThanMaxLevelAndInLoop(level);
    if (inLoop || HasLevel(level)) OnSpacedLevelBusinessTriggered(level, inLoop);
}

void SpacedLevelCompleteEventBusiness::TriggerEvent(int level) {
    SendAll(Engine::Format("level{0}_complete", level));
}

}  // namespace Tarnholt::Integration::EventBusiness
