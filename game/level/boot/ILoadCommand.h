#pragma once

#include "game/level/commands/CommandExecuter.h"

namespace Tarnholt::Commands::InitialLoadCommands {

/// A boot step. It registers with the `InitialLoadCommandExecuter` when it is created.
class ILoadCommand : public ICommand {
public:
    /// A higher one runs earlier.
    virtual int Order() const = 0;
    /// From 0 to 1.
    virtual float Percentage() const = 0;
};

}  // namespace Tarnholt::Commands::InitialLoadCommands
