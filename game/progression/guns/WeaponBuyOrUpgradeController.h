#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Pays prices from the wallet.
class WeaponBuyOrUpgradeController : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponBuyOrUpgradeController>& fields);

    /// True when the price was paid; otherwise nothing was taken.
    bool BuyItem(const Tarnholt::Currency::PricingData& pricingData) const;

private:
    Engine::Ref<Channels::CurrencyValueReturnBoolEventChannelSO> _onRemoveFromPlayerCurrency;
    Engine::Ref<Channels::CurrencyValueReturnBoolEventChannelSO> _haveEnoughMoneyCheck;
};

}  // namespace Game
