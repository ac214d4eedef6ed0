#pragma once

#include <string_view>

#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// The step that asks for a store rating after one particular level, and waits for the answer.
/// Others can ask for a rating on its channel.
class VerdaneRatingManager : public ChainStep {
public:
    static void Describe(Engine::Fields<VerdaneRatingManager>& fields);

    void TriggerVerdaneRating() { ReviewCalled({this, &VerdaneRatingManager::CommandComplete}, {}); }
    /// Calls back when the player has answered.
    void ReviewCalled(const Engine::Action& callback, std::string_view tag) const;

private:
    static constexpr int kDefaultLevelIndex = 3;

    void OnEnable() override { Listen(_onVerdaneRatingRequested, &VerdaneRatingManager::ReviewCalled); }
    void Begin() override;

    int _verdaneRatingLevelIndex = kDefaultLevelIndex;
    Engine::Ref<Channels::ActionEventChannelSO> _onVerdaneRatingRequested;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onLevelIndexRequested;
};

}  // namespace Game
