/*
 * Loads the save as one command of the boot chain: the component registers itself when created,
 * and the executer's call to Execute does the loading and hands control back.
 */
#include "game/level/boot/SavingLoadCommand.h"

#include "engine/assets/Fields.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"
#include "game/shared/save/SavingWrapper.h"

namespace Tarnholt::Commands::InitialLoadCommands {

void SavingLoadCommand::Describe(Engine::Fields<SavingLoadCommand>& fields) {
    fields.Add("_savingWrapper", &SavingLoadCommand::_savingWrapper).Required();
    fields.Add("_initialLoadCommandExecuter", &SavingLoadCommand::_initialLoadCommandExecuter).Required();
    fields.Add("_order", &SavingLoadCommand::_order);
}

void SavingLoadCommand::Execute() {
    _percenage = 0;
    _savingWrapper->Load();
    // Set before the report, because OnCommandComplete starts the next command within the call and
    // progress read from there must already count this one as done.
    _percenage = 1;
    _initialLoadCommandExecuter->OnCommandComplete(*this);
}

void SavingLoadCommand::OnCreate() {
    _initialLoadCommandExecuter->RegisterCommand({this, *this});
}

}  // namespace Tarnholt::Commands::InitialLoadCommands
