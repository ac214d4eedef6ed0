/*
 * When the spaced level detector fires, asks a channel for the player's currency, rounds it down
 * to a threshold and sends that to Firebase. Amounts below the lowest threshold send nothing.
 */
#include "game/progression/analytics/AvailableCurrencyEventBusiness.h"

#include <cmath>

#include "engine/assets/Fields.h"

namespace Tarnholt::Integration::EventBusiness {

void AvailableCurrencyEventBusiness::Describe(Engine::Fields<AvailableCurrencyEventBusiness>& fields) {
    using Self = AvailableCurrencyEventBusiness;
    fields.Base<SpacedLevelDetector>();
    fields.Add("_divider", &Self::_divider);
    fields.Add("_divideList", &Self::_divideList);
    fields.Add("_onAvailableCurrencyRequested", &Self::_onAvailableCurrencyRequested).Required();
}

int AvailableCurrencyEventBusiness::GetDividedCurrency(int currencyValue) const {
    const float divided = std::trunc(static_cast<float>(currencyValue) / _divider);
    int bucket = kNoBucket;
    // The last threshold reached wins, which is why the list must ascend. With a divider of 1000
    // and thresholds 1, 5, 10 and 20, an amount of 12700 becomes 12 and yields 10, reported as
    // "10+"; 700 becomes 0 and yields kNoBucket.
    for (const int threshold : _divideList) {
        if (static_cast<float>(threshold) <= divided) bucket = threshold;
    }
    return bucket;
}

void AvailableCurrencyEventBusiness::OnSpacedLevelBusinessTriggered(int level, bool /*inLoop*/) {
    const int bucket = GetDividedCurrency(_onAvailableCurrencyRequested->RaiseEvent());
    if (bucket == kNoBucket) return;
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(level);
    parameters.Append("currency_amount", std::to_string(bucket) + "+");
    Send(AnalyticsServiceType::Firebase, "available_currency", std::move(parameters));
}

}  // namespace Tarnholt::Integration::EventBusiness
