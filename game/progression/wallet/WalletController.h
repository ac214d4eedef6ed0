#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Tarnholt::Wallet {

using Channels::CurrencyKind;

/// A currency that the wallet does not hold is no mistake: it has none of it and takes none.
class IWallet {
public:
    virtual ~IWallet() = default;

    /// The amount stops at the limits of an int.
    virtual void Add(CurrencyKind currency, int value) = 0;
    /// False, with nothing taken, when there is not enough.
    virtual bool Remove(CurrencyKind currency, int value) = 0;
    virtual bool HaveEnough(CurrencyKind currency, int value) const = 0;
    virtual bool IsCurrencyAvailable(CurrencyKind currency) const = 0;
};

/// An amount of each listed currency. The save file knows a currency by its place in the list, so the list only grows.
class WalletController : public Engine::Component, public IWallet, public SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<WalletController>& fields);

    void Add(CurrencyKind currency, int value) override;
    bool Remove(CurrencyKind currency, int value) override;
    bool HaveEnough(CurrencyKind currency, int value) const override;
    bool IsCurrencyAvailable(CurrencyKind currency) const override { return FindMatchType(currency).has_value(); }
    int GetCurrencyValue(CurrencyKind currencyType) const;

    Engine::Value CaptureState() const override;
    /// Announces nothing.
    void RestoreState(const Engine::Value& state) override;

protected:
    virtual void OnCurrencyUpdated(CurrencyKind currency, int value) = 0;

    std::vector<CurrencyKind> _availableCurrencies;

private:
    void OnBuilt() override { GenerateWallet(); }
    void GenerateWallet() { _wallet.assign(_availableCurrencies.size(), 0); }
    /// Its place in the list.
    std::optional<std::size_t> FindMatchType(const CurrencyKind& currency) const;
    void Change(const CurrencyKind& currency, std::int64_t difference);

    std::vector<int> _wallet;
};

}  // namespace Tarnholt::Wallet
