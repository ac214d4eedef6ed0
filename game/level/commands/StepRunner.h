#pragma once

#include <vector>

#include "game/level/commands/CommandABS.h"

namespace Game {

using Tarnholt::Command::CommandABS;
using Tarnholt::Command::ICommandExecuter;

/// Runs a list of steps one after another: the chain after a won level, and each end screen's own.
class StepRunner : public Engine::Component, public ICommandExecuter {
public:
    void CommandExecute(CommandABS& commandABS) override { commandABS.CommandStart({this, *this}); }
    void CommandCompleted() override;
    void AllCommandsCompleted() override;

protected:
    StepRunner() = default;

    /// From the first step, whether or not one is running.
    void StartSteps();
    void ResetSteps() const;

    std::vector<Engine::Ref<CommandABS>> _steps;

private:
    void StartStep(std::size_t index);

    /// The place of the running step.
    std::size_t _actionCompleteCount = 0;
};

/// A step that reports its end once for each start, however often it is told that it has ended.
class ChainStep : public CommandABS {
public:
    void CommandStart(Engine::Ref<ICommandExecuter> commandExecuter) final;
    void CommandComplete() override;
    void ResetUI() override {}

protected:
    /// Does the step's work, or sets it going.
    virtual void Begin() = 0;

private:
    Engine::Ref<ICommandExecuter> _commandExecuter;
};

}  // namespace Game
