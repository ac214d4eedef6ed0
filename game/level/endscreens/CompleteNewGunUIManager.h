#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class CompleteNewGunManager;
class UpgradePanelManager;

/// The panel that offers the gun just opened for a video. A video that is not watched leaves it open.
class CompleteNewGunUIManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<CompleteNewGunUIManager>& fields);

    void Setup() { GetNextWeaponImage(); }
    void TriggerRewarded();
    void BuyWeaponOnNewGunPanel();

private:
    void OnEnable() override { Setup(); }
    /// Shows the gun, and makes it the armory's selection, which is what a purchase buys.
    void GetNextWeaponImage();

    Engine::Ref<Engine::Image> _weaponIMG;
    Engine::Ref<Engine::Text> _weaponName;
    Engine::Ref<UpgradePanelManager> _upgradePanelManager;
    Engine::Ref<CompleteNewGunManager> _completeNewGunManager;
    Engine::Ref<Channels::CompleteFailActionEventChannelSO> _onRewardedRequested;
};

}  // namespace Game
