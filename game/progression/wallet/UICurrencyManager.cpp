/*
 * Keeps a text label in step with the wallet through two channels: one is asked for the amount
 * when the label is enabled, the other delivers later changes.
 */
#include "game/progression/wallet/UICurrencyManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/text/Text.h"

namespace Game {

void UICurrencyManager::Describe(Engine::Fields<UICurrencyManager>& fields) {
    fields.Add("_currencyValue", &UICurrencyManager::_currencyValue).Required();
    fields.Add("_onCurrencyChanged", &UICurrencyManager::_onCurrencyChanged).Required();
    fields.Add("_onAvailableCurrencyRequested", &UICurrencyManager::_onAvailableCurrencyRequested).Required();
}

void UICurrencyManager::OnEnable() {
    Listen(_onCurrencyChanged, &UICurrencyManager::UpdateCurrencyUIValue);
    // Fills the label at once, as otherwise it would keep its old number until the next change.
    _currencyValue->SetNumber(_onAvailableCurrencyRequested->RaiseEvent());
}

void UICurrencyManager::UpdateCurrencyUIValue(Channels::CurrencyKind /*currencyTypeSO*/, int currencyValue) {
    _currencyValue->SetNumber(currencyValue);
}

}  // namespace Game
