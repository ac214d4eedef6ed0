#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace Tarnholt::Commands {

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
};

/// Runs its commands one after another; each calls `OnCommandComplete` when it has ended. T is an `ICommand`.
template <class T>
class CommandExecuter : public Engine::Component {
public:
    int CommandCount() const { return static_cast<int>(_commands.size()); }

    /// `RegisterCommand({this, *this})`. Registering a command again changes nothing.
    void RegisterCommand(const Engine::Ref<T>& command) {
        if (std::find(_commands.begin(), _commands.end(), command) == _commands.end()) _commands.push_back(command);
    }
    void UnregisterCommand(const Engine::Ref<T>& command) { std::erase(_commands, command); }

    void StartExecution() {
        if (_commandIndex >= CommandCount()) return FinishExecution();
        _currentCommand = _commands[_commandIndex];
        _currentCommand->Execute();
    }

    /// Starts the next command within the call.
    void OnCommandComplete(const T& /*command*/) {
        ++_commandIndex;
        StartExecution();
    }

    void FinishExecution() const { onExecutionComplete.Raise(); }

    Engine::Event<> onExecutionComplete;

protected:
    CommandExecuter() = default;

    std::vector<Engine::Ref<T>> _commands;
    int _commandIndex = 0;
    Engine::Ref<T> _currentCommand;
};

}  // namespace Tarnholt::Commands
