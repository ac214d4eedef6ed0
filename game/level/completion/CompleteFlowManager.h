#pragma once

#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Runs what follows a won level. The first step must open the win screen, and the last must load the next level.
class CompleteFlowManager : public StepRunner {
public:
    static void Describe(Engine::Fields<CompleteFlowManager>& fields);

    void InitialFlowStart() { StartSteps(); }

private:
    void OnEnable() override { Listen(_onStartCompleteFlow, &CompleteFlowManager::InitialFlowStart); }

    Engine::Ref<Channels::VoidEventChannelSO> _onStartCompleteFlow;
};

}  // namespace Game
