#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Shows the one button that applies to a gun, if any does. An upgrade is offered for a video when the wallet is short;
/// a gun is only ever offered for a video.
class UpgradePanelButtonManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<UpgradePanelButtonManager>& fields);

    /// Takes the armory's selected gun with its two costs, and shows its button.
    void InitializeButtonStatus(std::shared_ptr<WeaponShopSummary> weaponShopSummary,
                                Channels::CurrencyKind currencyTypeSO, int nextUpgradeCost, int buyCost);
    /// What the selected gun costs to buy; no button of the armory's rule asks for it.
    int BuyCost() const { return _buyCost; }
    void UpdateButtonStatus() const;
    void ShowButtons(bool showBuyButton, bool showBuyButtonRewarded, bool showUpgradeButton,
                     bool showUpgradeButtonRewarded) const;

    void UpdateButtonStatusOnMainMenu(const WeaponShopSummary& weaponShopSummary, Channels::CurrencyKind currencyTypeSO,
                                      int price) const;

private:
    Engine::Ref<Engine::SceneObject> _buyButton;
    Engine::Ref<Engine::SceneObject> _buyButtonRewarded;
    Engine::Ref<Engine::SceneObject> _upgradeButton;
    Engine::Ref<Engine::SceneObject> _upgradeButtonRewarded;
    Engine::Ref<Engine::SceneObject> _mainMenuUpgradeButton;
    Engine::Ref<Engine::SceneObject> _mainMenuUpgradeButtonRewarded;
    Engine::Ref<Channels::CurrencyValueReturnBoolEventChannelSO> _haveEnoughMoneyCheck;

    std::shared_ptr<WeaponShopSummary> _currentWeaponShopSummary;
    Channels::CurrencyKind _currencyTypeSO;
    int _nextUpgradeCost = 0;
    int _buyCost = 0;
};

}  // namespace Game
