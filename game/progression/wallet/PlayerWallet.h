#pragma once

#include "game/progression/wallet/WalletController.h"

namespace Tarnholt::Character::Player {

/// The player's wallet, on its channels.
///
/// It adds the start grant at every launch and the save file then overwrites that, so only a new player keeps it.
/// It must therefore start before the file is restored.
class PlayerWallet : public Wallet::WalletController {
public:
    static void Describe(Engine::Fields<PlayerWallet>& fields);

    std::string_view SavedTypeName() const override { return "Tarnholt.Character.Player.PlayerWallet"; }

private:
    static constexpr int kDefaultStartGrant = 2000;

    void OnEnable() override;
    void OnStart() override { Add(_currencyTypeSO, _initialValue); }
    void OnCurrencyUpdated(Channels::CurrencyKind currency, int value) override;
    int OnCurrencyValueRequested(Channels::CurrencyKind currencyType) const { return GetCurrencyValue(currencyType); }
    void OnAddCurrencyValue(Channels::CurrencyKind currencyType, int value) { Add(currencyType, value); }
    bool RemoveFromPlayerCurrency(Channels::CurrencyKind currencyType, int value) {
        return Remove(currencyType, value);
    }
    bool PlayerHasEnoughCurrency(Channels::CurrencyKind currencyType, int value) const {
        return HaveEnough(currencyType, value);
    }
    /// The amount of the first currency.
    int OnAvailableCurrencyRequested() const;

    Channels::CurrencyKind _currencyTypeSO;
    int _initialValue = kDefaultStartGrant;
    Engine::Ref<Channels::CurrencyValueReturnEventChannelSO> _onCurrencyValueRequested;
    Engine::Ref<Channels::CurrencyValueEventChannelSO> _onAddToCurrencyValue;
    Engine::Ref<Channels::CurrencyValueReturnBoolEventChannelSO> _onRemoveFromPlayerCurrency;
    Engine::Ref<Channels::CurrencyValueReturnBoolEventChannelSO> _haveEnoughMoneyCheck;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onAvailableCurrencyRequested;
    Engine::Ref<Channels::CurrencyValueEventChannelSO> _onCurrencyChanged;
};

}  // namespace Tarnholt::Character::Player
