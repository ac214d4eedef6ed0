#pragma once

#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Game {
class RewardedMultiplier;
}

namespace Tarnholt::Sablecrest::UI {

/// The win screen's step that starts the reward dial after levels 1, 3, 5 and so on. After the others a video doubles.
class CompleteRewardedMultiplierCommand : public Game::ChainStep {
public:
    static void Describe(Engine::Fields<CompleteRewardedMultiplierCommand>& fields);

    void ResetUI() override;

private:
    void Begin() override;

    Engine::Ref<Game::RewardedMultiplier> _rewardedMultiplier;
    Engine::Ref<Engine::SceneObject> _rewardedChart;
    Engine::Ref<Channels::IntReturnEventChannelSO> _levelIndexRequsted;
};

}  // namespace Tarnholt::Sablecrest::UI
