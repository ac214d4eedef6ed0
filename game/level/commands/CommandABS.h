#pragma once

#include "engine/scene/Component.h"

namespace Tarnholt::Command {

class CommandABS;

/// Runs a chain: it starts a step, and the next when that one reports its end.
class ICommandExecuter {
public:
    virtual ~ICommandExecuter() = default;

    virtual void CommandExecute(CommandABS& commandABS) = 0;
    /// The running step has ended.
    virtual void CommandCompleted() = 0;
    virtual void AllCommandsCompleted() = 0;
};

class ICommand {
public:
    virtual ~ICommand() = default;

    /// The step keeps the runner, to report to it.
    virtual void CommandStart(Engine::Ref<ICommandExecuter> commandExecuter) = 0;
    /// Tells the runner that this step has ended.
    virtual void CommandComplete() = 0;
};

/// A step of a chain, such as one screen at the end of a level.
class CommandABS : public Engine::Component, public ICommand {
public:
    /// Puts what the step shows back into its hidden state.
    virtual void ResetUI() = 0;
};

}  // namespace Tarnholt::Command
