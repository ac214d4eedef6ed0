#pragma once

#include "game/level/boot/ILoadCommand.h"

namespace Tarnholt::SaveSystem {
class SavingWrapper;
}

namespace Tarnholt::Commands::InitialLoadCommands {

class InitialLoadCommandExecuter;

/// The boot step that restores the saved game. Nothing may ask for a save before it has run.
class SavingLoadCommand : public Engine::Component, public ILoadCommand {
public:
    static void Describe(Engine::Fields<SavingLoadCommand>& fields);

    void Execute() override;
    int Order() const override { return _order; }
    float Percentage() const override { return _percenage; }

private:
    void OnCreate() override;

    Engine::Ref<SaveSystem::SavingWrapper> _savingWrapper;
    Engine::Ref<InitialLoadCommandExecuter> _initialLoadCommandExecuter;
    int _order = 0;
    float _percenage = 0;
};

}  // namespace Tarnholt::Commands::InitialLoadCommands
