/*
 * Registers the fields of a price and of a list of prices. The currency is marked as required; the
 * amount is not, and its default is 0.
 */
#include "game/progression/wallet/PricingData.h"

#include "engine/assets/Fields.h"
#include "game/progression/wallet/CurrencyTypeSO.h"

namespace Tarnholt::Currency {

void PricingData::Describe(Engine::Fields<PricingData>& fields) {
    fields.Add("currencyType", &PricingData::currencyType).Required();
    fields.Add("price", &PricingData::price);
}

void PricingDataList::Describe(Engine::Fields<PricingDataList>& fields) {
    fields.Add("pricingDatas", &PricingDataList::pricingDatas);
}

}  // namespace Tarnholt::Currency
