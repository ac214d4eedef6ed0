#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Tarnholt::SaveSystem {

/// Names the game's save file, and has the `SavingSystem` on its object write it at every save request.
class SavingWrapper : public Engine::Component {
public:
    static void Describe(Engine::Fields<SavingWrapper>& fields);

    void Save();
    void Load();
    void Delete();

private:
    void OnEnable() override;

    std::string _defaultSaveFile = "Xsave";
    Engine::Ref<Channels::VoidEventChannelSO> _onSave;
};

}  // namespace Tarnholt::SaveSystem
