#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Tarnholt::SaveSystem {

using Channels::SaveableListEventChannelSO;

/// Gives its object an entry in the save file, which holds the states of the object's saveable components.
/// It takes part in saves and loads while it is enabled.
class SaveableEntity : public Engine::Component {
public:
    static void Describe(Engine::Fields<SaveableEntity>& fields);

    const std::string& GetUniqueIdentifier() const { return _uniqueIdentifier; }
    /// Whether no other entity has that id.
    bool IsUnique(const std::string& newGuid) const;

    Engine::Value CaptureState() const;
    /// A state of the wrong shape is logged and skipped; the other components are restored all the same. False when
    /// anything was skipped.
    bool RestoreState(const Engine::Value& state) const;

private:
    void OnBuilt() override;
    void OnEnable() override;
    void OnSaveablesRequested(std::vector<Engine::Ref<SaveableEntity>>& saveables);

    std::string _uniqueIdentifier;
    Engine::Ref<SaveableListEventChannelSO> _onSaveablesRequested;
};

}  // namespace Tarnholt::SaveSystem
