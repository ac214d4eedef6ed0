#pragma once

#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// The first step after a win: it announces and reports the win. The win screen ends it once the reward is claimed.
///
/// It times a level on game time from its first tap, through any deaths and retries.
class CompleteExecuterManager : public ChainStep {
public:
    static void Describe(Engine::Fields<CompleteExecuterManager>& fields);

    void StartLevelTimer() { _isTimerEnabled = true; }
    /// Also clears the time.
    void StoptLevelTimer();

private:
    void OnEnable() override { Listen(_onTapToPlayClicked, &CompleteExecuterManager::StartLevelTimer); }
    void OnUpdate() override;
    void Begin() override;

    float _levelCompletionTime = 0;
    bool _isTimerEnabled = false;
    Engine::Ref<Channels::VoidEventChannelSO> _onLevelComplete;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onLevelIndexRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayClicked;
};

}  // namespace Game
