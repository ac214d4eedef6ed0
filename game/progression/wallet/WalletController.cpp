/*
 * Keeps one integer amount per listed currency in a vector parallel to the list. FindMatchType
 * turns a currency into a place that is valid in both, so the list must not change after OnBuilt
 * has sized the amounts. Add and Remove both end in Change, which stores the amount and then
 * notifies the subclass.
 */
#include "game/progression/wallet/WalletController.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Fields.h"
#include "game/progression/wallet/CurrencyTypeSO.h"

namespace Tarnholt::Wallet {
namespace {

using SavedAmounts = Engine::OrderedMap<int, int>;

}  // namespace

void WalletController::Describe(Engine::Fields<WalletController>& fields) {
    fields.Add("_availableCurrencies", &WalletController::_availableCurrencies).Required();
}

std::optional<std::size_t> WalletController::FindMatchType(const CurrencyKind& currency) const {
    for (std::size_t place = 0; place < _availableCurrencies.size(); ++place) {
        // Compares with IsSameAs, not by reference; if two entries match, the first one holds the
        // amount.
        if (_availableCurrencies[place]->IsSameAs(currency.Get())) return place;
    }
    return std::nullopt;
}

int WalletController::GetCurrencyValue(CurrencyKind currencyType) const {
    const auto place = FindMatchType(currencyType);
    return place ? _wallet[*place] : 0;
}

bool WalletController::HaveEnough(CurrencyKind currency, int value) const {
    // The first test matters for a value of 0: an unlisted currency also reads as 0 and would
    // otherwise count as enough.
    return IsCurrencyAvailable(currency) && GetCurrencyValue(currency) >= value;
}

void WalletController::Add(CurrencyKind currency, int value) {
    Change(currency, value);
}

bool WalletController::Remove(CurrencyKind currency, int value) {
    if (!HaveEnough(currency, value)) return false;
    // Widened before negating, because the lowest int has no positive counterpart in an int.
    Change(currency, -std::int64_t{value});
    return true;
}

void WalletController::Change(const CurrencyKind& currency, std::int64_t difference) {
    using Limits = std::numeric_limits<int>;
    const auto place = FindMatchType(currency);
    if (!place) return;
    int& amount = _wallet[*place];
    // The sum is made in 64 bits and then clamped: 2147483000 plus 1000 is stored as 2147483647
    // and does not overflow.
    amount = static_cast<int>(std::clamp<std::int64_t>(amount + difference, Limits::min(), Limits::max()));
    OnCurrencyUpdated(_availableCurrencies[*place], amount);
}

Engine::Value WalletController::CaptureState() const {
    SavedAmounts saved;
    for (int place = 0; place < std::ssize(_wallet); ++place) saved.emplace_back(place, _wallet[place]);
    return Engine::ToValue(saved);
}

void WalletController::RestoreState(const Engine::Value& state) {
    for (const auto& [place, amount] : Engine::FromValue<SavedAmounts>(state, SavedTypeName())) {
        // Saved places outside the current list are skipped, and a place that the save lacks keeps
        // the amount it has now.
        if (place >= 0 && place < std::ssize(_wallet)) _wallet[place] = amount;
    }
}

}  // namespace Tarnholt::Wallet
