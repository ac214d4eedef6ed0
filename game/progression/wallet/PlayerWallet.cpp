/*
 * Connects the wallet's arithmetic to the game's event channels. Requests to read, add, remove or
 * check arrive through the listeners set in OnEnable and are passed to WalletController. Changes
 * flow back through OnCurrencyUpdated to the changed channel.
 */
#include "game/progression/wallet/PlayerWallet.h"

#include "engine/assets/Fields.h"
#include "game/progression/wallet/CurrencyTypeSO.h"

namespace Tarnholt::Character::Player {

void PlayerWallet::Describe(Engine::Fields<PlayerWallet>& fields) {
    // Brings in the base class's field, the list of currencies, on which all amounts depend.
    fields.Base<WalletController>();
    fields.Add("currencyTypeSO", &PlayerWallet::_currencyTypeSO).Required();
    fields.Add("_initialValue", &PlayerWallet::_initialValue);
    fields.Add("_onCurrencyValueRequested", &PlayerWallet::_onCurrencyValueRequested).Required();
    fields.Add("_onAddToCurrencyValue", &PlayerWallet::_onAddToCurrencyValue).Required();
    fields.Add("_onRemoveFromPlayerCurrency", &PlayerWallet::_onRemoveFromPlayerCurrency).Required();
    fields.Add("_haveEnoughMoneyCheck", &PlayerWallet::_haveEnoughMoneyCheck).Required();
    fields.Add("_onAvailableCurrencyRequested", &PlayerWallet::_onAvailableCurrencyRequested).Required();
    fields.Add("_onCurrencyChanged", &PlayerWallet::_onCurrencyChanged).Required();
}

void PlayerWallet::OnEnable() {
    Listen(_onCurrencyValueRequested, &PlayerWallet::OnCurrencyValueRequested);
    Listen(_onAddToCurrencyValue, &PlayerWallet::OnAddCurrencyValue);
    Listen(_onRemoveFromPlayerCurrency, &PlayerWallet::RemoveFromPlayerCurrency);
    Listen(_haveEnoughMoneyCheck, &PlayerWallet::PlayerHasEnoughCurrency);
    Listen(_onAvailableCurrencyRequested, &PlayerWallet::OnAvailableCurrencyRequested);
}

// Runs after the new amount is stored, so a listener that asks the wallet back already gets that
// amount. The start grant is announced this way as well, since it goes through Add.
void PlayerWallet::OnCurrencyUpdated(Channels::CurrencyKind currency, int value) {
    _onCurrencyChanged->RaiseEvent(currency, value);
}

int PlayerWallet::OnAvailableCurrencyRequested() const {
    // Calling front() on an empty list is undefined, so a wallet without currencies answers 0.
    return _availableCurrencies.empty() ? 0 : GetCurrencyValue(_availableCurrencies.front());
}

}  // namespace Tarnholt::Character::Player
