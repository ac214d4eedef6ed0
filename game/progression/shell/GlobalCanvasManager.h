#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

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

}  // namespace Game
