/*
 * Passes save, load and delete requests on to the `SavingSystem` on the same object, each with the
 * one default file name. Saving also happens whenever the `_onSave` channel is raised, once the
 * component is enabled; loading and deleting need a call by name or from code.
 */
#include "game/shared/save/SavingWrapper.h"

#include "engine/assets/Fields.h"
#include "game/shared/save/SavingSystem.h"

namespace Tarnholt::SaveSystem {

void SavingWrapper::Describe(Engine::Fields<SavingWrapper>& fields) {
    fields.Add("defaultSaveFile", &SavingWrapper::_defaultSaveFile);
    fields.Add("_onSave", &SavingWrapper::_onSave).Required();
    fields.Method("Save", &SavingWrapper::Save);
    fields.Method("Load", &SavingWrapper::Load);
    fields.Method("Delete", &SavingWrapper::Delete);
}

void SavingWrapper::Save() {
    GetComponent<SavingSystem>()->Save(_defaultSaveFile);
}

void SavingWrapper::Load() {
    GetComponent<SavingSystem>()->Load(_defaultSaveFile);
}

void SavingWrapper::Delete() {
    GetComponent<SavingSystem>()->Delete(_defaultSaveFile);
}

void SavingWrapper::OnEnable() {
    Listen(_onSave, &SavingWrapper::Save);
}

}  // namespace Tarnholt::SaveSystem
