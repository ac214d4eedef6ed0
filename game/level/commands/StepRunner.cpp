/*
 * Drives a chain by calls back and forth: the runner starts a step, and the step's report starts
 * the next one.
 */
#include "game/level/commands/StepRunner.h"

#include "engine/core/Log.h"

namespace Game {

void StepRunner::StartSteps() {
    StartStep(0);
}

void StepRunner::CommandCompleted() {
    StartStep(_actionCompleteCount + 1);
}

void StepRunner::StartStep(std::size_t index) {
    if (index >= _steps.size()) return AllCommandsCompleted();
    // Stored before the step starts, since a step may end inside its own start. If step 0 does so,
    // the nested CommandCompleted reads 0 and starts step 1.
    _actionCompleteCount = index;
    CommandExecute(*_steps[index]);
}

void StepRunner::AllCommandsCompleted() {
    Engine::LogInfo("All Commands Completed");
}

void StepRunner::ResetSteps() const {
    for (const auto& step : _steps) step->ResetUI();
}

void ChainStep::CommandStart(Engine::Ref<ICommandExecuter> commandExecuter) {
    _commandExecuter = commandExecuter;
    Begin();
}

void ChainStep::CommandComplete() {
    // The runner is cleared before it is called, so a second report finds null and cannot skip a
    // step.
    if (const auto runner = std::exchange(_commandExecuter, nullptr)) runner->CommandCompleted();
}

}  // namespace Game
