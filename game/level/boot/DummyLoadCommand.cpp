/*
 * Counts frame time from `Execute` until the set duration is reached, then tells the executer that
 * the step is done.
 */
#include "game/level/boot/DummyLoadCommand.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"

namespace Tarnholt::Commands::InitialLoadCommands {

void DummyLoadCommand::Describe(Engine::Fields<DummyLoadCommand>& fields) {
    fields.Add("_timeToComplete", &DummyLoadCommand::_timeToComplete);
    fields.Add("_order", &DummyLoadCommand::_order);
    fields.Add("_initialLoadCommandExecuter", &DummyLoadCommand::_initialLoadCommandExecuter).Required();
}

void DummyLoadCommand::Execute() {
    _percentage = 0;
    _active = true;
}

void DummyLoadCommand::OnCreate() {
    // Done on creation because the executer sorts its commands once, in `OnStart`.
    _initialLoadCommandExecuter->RegisterCommand({this, *this});
}

void DummyLoadCommand::OnUpdate() {
    if (!_active) return;
    _timer += Engine::Time::Delta();
    // With a duration of 2, a timer at 0.5 gives 0.25. A duration of zero skips the division and
    // completes on the first update.
    _percentage = _timeToComplete > 0 ? _timer / _timeToComplete : 1;
    if (_timer >= _timeToComplete) CompleteCommand();
}

void DummyLoadCommand::CompleteCommand() {
    _active = false;
    _initialLoadCommandExecuter->OnCommandComplete(*this);
}

}  // namespace Tarnholt::Commands::InitialLoadCommands
