#pragma once

#include <string_view>

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/progression/armory/UpgradeQuote.h"
#include "game/shared/Instances.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class ArmoryButtonNewSignManager;
class MainMenuUpgradePanelManager;
class UpgradePanelButtonManager;
class UpgradePanelCurrentWeaponHandler;
class UpgradePanelWeaponListManager;
class WeaponBuyOrUpgradeController;

/// The armory, and the menu's quick upgrade: it takes the payment or asks for the video, and then announces the
/// purchase or the upgrade. The armory acts on the selected gun and the menu on the main one.
class UpgradePanelManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<UpgradePanelManager>& fields);
    static Engine::Ref<UpgradePanelManager> Instance() { return InstanceOf<UpgradePanelManager>(); }

    void PanelOpen();
    void PanelClose();
    /// Does nothing while the armory is closed.
    void UpdateUpgradePanelUI();

    const Channels::Gun& CurrentSelectedWeaponType() const { return _currentSelectedWeaponType; }
    /// Selects a gun without refreshing the view.
    void SetCurrentShopWeaponData(const Channels::Gun& weaponType) { _currentSelectedWeaponType = weaponType; }
    void EquipWeapon(const Channels::Gun& weaponType);

    void CheckWalletAndUpdateWeapon();
    void UpdateWeaponAndUpgradePanelWithRewarded();
    void CheckWalletAndUpdateWeaponOnMenu();
    void UpdateWeaponAndUpgradePanelWithRewardedOnMenu();

    void CheckWalletAndBuyWeapon();
    void BuyWeaponWithRewarded();
    /// For a video that has been watched.
    void BuyWeaponWithRewardedAndSendEvent() { BuyWeapon(Payment::Video); }

private:
    enum class Payment { Currency, Video };

    void OnCreate() override;
    void OnEnable() override;
    /// No gun of the catalogue may earn more stars than a view can show.
    void Check(const Engine::Reader& reader) override;
    bool OnShopStatusRequest() const { return _panelGO->ActiveSelf(); }

    /// False for no price.
    bool Pay(const Tarnholt::Currency::PricingData* price) const;
    void Upgrade(const Channels::Gun& weaponType, Payment payment, std::string_view place) const;
    void UpdateWeaponAndUpgradePanel(Payment payment);
    void UpdateWeaponAndUpgradePanelOnMenu(Payment payment);
    void UpdateWeaponAndUpgradePanelWithRewardedSuccesEvent() { UpdateWeaponAndUpgradePanel(Payment::Video); }
    void UpdateWeaponAndUpgradePanelOnMenuWithRewardedSuccesEvent() {
        UpdateWeaponAndUpgradePanelOnMenu(Payment::Video);
    }
    void BuyWeapon(Payment payment);

    Engine::HapticPreset _vibrationType = Engine::HapticPreset::MediumImpact;
    Engine::Ref<Engine::SceneObject> _panelGO;
    Engine::Ref<UpgradePanelCurrentWeaponHandler> _upgradePanelCurrentWeaponHandler;
    Engine::Ref<UpgradePanelButtonManager> _upgradePanelButtonManager;
    Engine::Ref<UpgradePanelWeaponListManager> _upgradePanelWeaponListManager;
    /// Selected at the start, and whenever the armory opens on a gun that the player does not own.
    Channels::Gun _initialSelectedWeaponType;
    Engine::Ref<WeaponBuyOrUpgradeController> _weaponBuyOrUpgradeController;
    Engine::Ref<MainMenuUpgradePanelManager> _mainMenuUpgradePanelManager;
    Engine::Ref<ArmoryButtonNewSignManager> _armoryButtonNewSignManager;

    Engine::Ref<Channels::PricingDataReturnWeaponTypeEventChanelSO> _onWeaponNextUpgradePricingDataRequested;
    Engine::Ref<Channels::PricingDataReturnWeaponTypeEventChanelSO> _onWeaponBuyPricingDataRequested;
    Engine::Ref<Channels::WeaponShopSummaryReturnWeaponTypeEventChannelSO> _onWeaponShopSummaryRequested;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponUpgraded;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponBought;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _changeMainWeapon;
    Engine::Ref<Channels::BoolEventChannelSO> _onShopPanelStatus;
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onShopStatusRequest;
    Engine::Ref<Channels::CompleteFailActionEventChannelSO> _onRewardedRequested;
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onSave;

    Channels::Gun _currentSelectedWeaponType;
    UpgradeQuote _quote;
};

}  // namespace Game
