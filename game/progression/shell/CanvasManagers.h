#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/level/channels/Channels.h"

// The menu, the armory and the in-level display take turns on the screen.
namespace Game {

/// Hides the menu while the armory is open.
class GlobalCanvasManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<GlobalCanvasManager>& fields);

private:
    void OnEnable() override { Listen(_onShopPanelStatus, &GlobalCanvasManager::OnShopPanelStatus); }
    void OnShopPanelStatus(bool status) const { _setTapToPlayStatus->RaiseEvent(!status); }

    Engine::Ref<Channels::BoolEventChannelSO> _onShopPanelStatus;
    Engine::Ref<Channels::BoolEventChannelSO> _setTapToPlayStatus;
};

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
