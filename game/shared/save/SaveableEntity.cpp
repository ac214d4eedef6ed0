/*
 * Turns the saveable components of one object into one save entry, a map from each component's
 * type name to its state, and back. A registry in an engine slot, shared by all entities, records
 * which entity holds an id. An enabled entity answers the saveables request by adding itself to
 * the list, and the saving system then captures or restores it.
 */
#include "game/shared/save/SaveableEntity.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/shared/save/ISaveable.h"

namespace Tarnholt::SaveSystem {
namespace {

struct GuidContainer {
    std::map<std::string, Engine::Ref<SaveableEntity>> entities;
};

}  // namespace

void SaveableEntity::Describe(Engine::Fields<SaveableEntity>& fields) {
    fields.Add("uniqueIdentifier", &SaveableEntity::_uniqueIdentifier).Required();
    fields.Add("_onSaveablesRequested", &SaveableEntity::_onSaveablesRequested).Required();
}

bool SaveableEntity::IsUnique(const std::string& newGuid) const {
    auto& entities = Engine::Slot<GuidContainer>().entities;
    const auto entry = entities.find(newGuid);
    if (entry == entities.end() || entry->second == this) return true;
    if (entry->second && entry->second->_uniqueIdentifier == newGuid) return false;
    // The entry is stale: its entity has gone or now holds another id. Stale entries are dropped
    // only when their id is asked about, which is why this const query can erase.
    entities.erase(entry);
    return true;
}

Engine::Value SaveableEntity::CaptureState() const {
    Engine::ValueMap states;
    for (const auto& saveable : Owner().GetComponents<ISaveable>()) {
        // The type name is the key, so the saveables on one object need distinct names.
        states.Set(saveable->SavedTypeName(), saveable->CaptureState());
    }
    return states;
}

bool SaveableEntity::RestoreState(const Engine::Value& state) const {
    const auto* states = state.If<Engine::ValueMap>();
    if (!states) {
        Engine::LogError(fmt::format("The saved entry \"{}\" is no dictionary and was skipped.", _uniqueIdentifier));
        return false;
    }
    bool whole = true;
    for (const auto& saveable : Owner().GetComponents<ISaveable>()) {
        const Engine::Value* saved = states->Member(saveable->SavedTypeName());
        // The component keeps its present state and nothing counts as skipped, so a file from
        // before the component existed still restores as whole.
        if (!saved || saved->IsNone()) continue;
        try {
            saveable->RestoreState(*saved);
        } catch (const std::exception& error) {
            whole = false;
            Engine::LogError(fmt::format("The saved state of {} in \"{}\" was skipped: {}", saveable->SavedTypeName(),
                                         _uniqueIdentifier, error.what()));
        }
    }
    return whole;
}

void SaveableEntity::OnBuilt() {
    // The first live holder of an id keeps the registry entry; a later duplicate leaves it alone.
    if (IsUnique(_uniqueIdentifier)) Engine::Slot<GuidContainer>().entities[_uniqueIdentifier] = this;
}

void SaveableEntity::OnEnable() {
    Listen(_onSaveablesRequested, &SaveableEntity::OnSaveablesRequested);
}

void SaveableEntity::OnSaveablesRequested(std::vector<Engine::Ref<SaveableEntity>>& saveables) {
    if (std::find(saveables.begin(), saveables.end(), this) == saveables.end()) saveables.emplace_back(this);
}

}  // namespace Tarnholt::SaveSystem
