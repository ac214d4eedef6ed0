#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Game {

class RewardedMultiplierCore;
class RewardedMultiplierUIController;

/// The dial that multiplies a level's reward for a video, by the zone under its needle.
class RewardedMultiplier : public Engine::Component {
public:
    static constexpr int kBaseReward = 1000;
    // Where each zone begins, to either side. The middle pays x5.
    static constexpr float kX4FromDegrees = 15;
    static constexpr float kX3FromDegrees = 40;
    static constexpr float kX2FromDegrees = 65;

    static void Describe(Engine::Fields<RewardedMultiplier>& fields);
    static int MultiplierValueEvaluate(float rotation);

    void StartMultiplierChart();
    /// Keeps a running needle where it is, or lets it swing on.
    void Hold(bool held) const;
    /// Stops the needle and gives its zone's multiplier; the default when it was not running.
    int GetMultiplier();
    /// What the needle last gave.
    int CurrentMultiplier() const { return _currentMultiplier; }

    void SetRewardedBonusText(std::string_view value) const;
    void Reset();

private:
    static constexpr int kDefaultMultiplier = 2;

    /// After the needle has moved, so that the text never lags behind it.
    void OnLateUpdate() override;

    Engine::Ref<Engine::Text> _rewardedBonusText;
    Engine::Ref<RewardedMultiplierCore> _rewardedMultiplierCore;
    Engine::Ref<RewardedMultiplierUIController> _rewardedMultiplierUIController;
    int _defaultMultiplier = kDefaultMultiplier;
    int _currentMultiplier = kDefaultMultiplier;
    bool _isActive = false;
};

}  // namespace Game
