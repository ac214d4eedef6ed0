#pragma once

#include <string_view>

#include "engine/ui/controls/Control.h"
#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class ParticleImage;
class Text;
}  // namespace Engine

namespace Game {
class CompleteExecuterManager;
class RewardedMultiplier;
}  // namespace Game

namespace Tarnholt::Manager::Complete {

/// The win screen's step that shows the reward and pays it, once. When its coins have flown, the chain after the win
/// goes on.
class CompleteRewardManager : public Game::ChainStep {
public:
    static void Describe(Engine::Fields<CompleteRewardManager>& fields);

    void AddCurrencyWithoutRewarded();
    /// Asks for the video. If it is watched, it pays the zone that the needle shows now.
    void TriggerRewarded();
    void AddCurrencyWithRewarded();

    void ResetUI() override;

private:
    void Begin() override;
    void OnSuccesRewarded() { AddCurrencyWithRewarded(); }
    void OnFailRewarded();
    void Claim(int multiplier, std::string_view reportedAs);
    void TriggerParticle();
    void OnParticleCompleted();

    Engine::Ref<Game::CompleteExecuterManager> _completeExecuterManager;
    Engine::Ref<Engine::SceneObject> _rewardInfoParent;
    Engine::Ref<Engine::Text> _rewardText;
    Channels::CurrencyKind _currency;
    Engine::Ref<Engine::ParticleImage> _particleImage;
    Engine::Ref<Game::RewardedMultiplier> _rewardedMultiplier;
    Engine::Ref<Channels::CompleteFailActionEventChannelSO> _onRewardedRequested;
    Engine::Ref<Channels::CurrencyValueEventChannelSO> _onAddToCurrencyValue;
    Engine::Ref<Channels::IntReturnEventChannelSO> _levelIndexRequested;
    /// What else the screen does at the claim, such as putting its buttons away.
    Engine::BoundCalls _onClaimed;

    bool _isClicked = false;
    Engine::Subscription _particleEnd;
};

}  // namespace Tarnholt::Manager::Complete
