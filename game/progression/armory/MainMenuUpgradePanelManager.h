/*
 * Holds the links between the request channels that know the main gun and the three views that
 * draw it. The component listens to one channel and can also be refreshed directly through its
 * public update method.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/progression/armory/UpgradeQuote.h"
#include "game/shared/channels/Channels.h"

namespace Game {

// Declared by name only; the .cpp includes the headers, since it calls their methods.
class MainMenuStatTextBarController;
class UpgradePanelButtonManager;
class UpgradePanelCurrentWeaponHandler;

/// The menu's quick-upgrade view of the main gun. It refreshes when a level is ready for the tap.
class MainMenuUpgradePanelManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<MainMenuUpgradePanelManager>& fields);

    void UpdateMainMenuUpgradePanelUI();

private:
    void OnEnable() override;

    Engine::Ref<UpgradePanelButtonManager> _upgradePanelButtonManager;
    Engine::Ref<UpgradePanelCurrentWeaponHandler> _upgradePanelCurrentWeaponHandler;
    Engine::Ref<MainMenuStatTextBarController> _mainMenuStatTextBarController;
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
    Engine::Ref<Channels::WeaponShopSummaryReturnWeaponTypeEventChannelSO> _onWeaponShopSummaryRequested;
    // This field and the next share a type, so swapping them would still compile. The upgrade
    // price is the first argument of `_quote.For`, the buy price the second.
    Engine::Ref<Channels::PricingDataReturnWeaponTypeEventChanelSO> _onWeaponNextUpgradePricingDataRequested;
    Engine::Ref<Channels::PricingDataReturnWeaponTypeEventChanelSO> _onWeaponBuyPricingDataRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    UpgradeQuote _quote;
};

}  // namespace Game
