#pragma once

#include <limits>
#include <vector>

#include "game/progression/analytics/EventBusiness.h"
#include "game/shared/channels/Channels.h"

namespace Tarnholt::Integration::EventBusiness {

/// Reports at listed levels only, and past the last of them once every so many levels. A `level` counts from 1.
class SpacedLevelDetector : public EventBusiness {
public:
    static void Describe(Engine::Fields<SpacedLevelDetector>& fields);

    /// `levelIndex` counts from 0.
    void OnLevelBusinessTriggered(int levelIndex);

    bool HasLevel(int level) const;
    bool HigherThanMaxLevel(int level) const { return level > _maxLevel; }
    bool HigherThanMaxLevelAndInLoop(int level) const;

protected:
    virtual void OnSpacedLevelBusinessTriggered(int level, bool inLoop) = 0;

private:
    static constexpr int kDefaultLoopLevelCount = 50;

    void OnCreate() override;
    void OnEnable() override;

    std::vector<int> _levels;
    int _loopLevelCount = kDefaultLoopLevelCount;
    Engine::Ref<Channels::IntEventChannelSO> _onLevelBusiness;
    int _maxLevel = std::numeric_limits<int>::max();
};

/// Marks milestones with an event that has the level in its name.
class SpacedLevelCompleteEventBusiness : public SpacedLevelDetector {
public:
    void TriggerEvent(int level);

private:
    void OnSpacedLevelBusinessTriggered(int level, bool /*inLoop*/) override { TriggerEvent(level); }
};

}  // namespace Tarnholt::Integration::EventBusiness
