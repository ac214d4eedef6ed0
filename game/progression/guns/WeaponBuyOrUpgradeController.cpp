/*
 * Pays a price through two wallet channels, first asking whether the amount is there and then
 * taking it; no balance is kept here.
 */
#include "game/progression/guns/WeaponBuyOrUpgradeController.h"

#include "engine/assets/Fields.h"
#include "game/progression/wallet/PricingData.h"

namespace Game {

void WeaponBuyOrUpgradeController::Describe(Engine::Fields<WeaponBuyOrUpgradeController>& fields) {
    using Self = WeaponBuyOrUpgradeController;
    fields.Add("_onRemoveFromPlayerCurrency", &Self::_onRemoveFromPlayerCurrency).Required();
    fields.Add("_haveEnoughMoneyCheck", &Self::_haveEnoughMoneyCheck).Required();
}

bool WeaponBuyOrUpgradeController::BuyItem(const Tarnholt::Currency::PricingData& pricingData) const {
    // The check must come first: when it answers false, && skips the removal. A removal that
    // answers false also counts as unpaid.
    return _haveEnoughMoneyCheck->RaiseEvent(pricingData.currencyType, pricingData.price) &&
           _onRemoveFromPlayerCurrency->RaiseEvent(pricingData.currencyType, pricingData.price);
}

}  // namespace Game
