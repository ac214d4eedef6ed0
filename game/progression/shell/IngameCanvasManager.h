#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Shows the in-level display when the menu goes, unless that is for the armory.
class IngameCanvasManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<IngameCanvasManager>& fields);

private:
    void OnEnable() override { Listen(_setTapToPlayStatus, &IngameCanvasManager::OnTaptoPlayStatus); }
    void OnTaptoPlayStatus(bool status) const {
        SetObjectStatus(_onShopStatusRequest->RaiseEvent() ? status : !status);
    }
    void SetObjectStatus(bool status) const;

    std::vector<Engine::Ref<Engine::SceneObject>> _ingameCanvasObjs;
    Engine::Ref<Channels::BoolEventChannelSO> _setTapToPlayStatus;
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onShopStatusRequest;
};

}  // namespace Game
