/*
 * Declares a boot step whose progress is elapsed time over a set duration, reported to the
 * executer that runs it.
 */
#pragma once

#include "game/level/boot/ILoadCommand.h"

namespace Tarnholt::Commands::InitialLoadCommands {

class InitialLoadCommandExecuter;

/// A boot step that only takes its time.
class DummyLoadCommand : public Engine::Component, public ILoadCommand {
public:
    static void Describe(Engine::Fields<DummyLoadCommand>& fields);

    void Execute() override;
    int Order() const override { return _order; }
    float Percentage() const override { return _percentage; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CompleteCommand();

    float _timeToComplete = 2;
    int _order = 1;
    float _percentage = 0;
    // Seconds counted while `_active` is set.
    float _timer = 0;
    bool _active = false;
    // Used to register on creation and to report completion.
    Engine::Ref<InitialLoadCommandExecuter> _initialLoadCommandExecuter;
};

}  // namespace Tarnholt::Commands::InitialLoadCommands
