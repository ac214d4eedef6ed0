/*
 * Pairs an integer price with the currency it is counted in, and wraps a list of such pairs as one
 * describable value.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Tarnholt::Currency {

class CurrencyTypeSO;

struct PricingData {
    static void Describe(Engine::Fields<PricingData>& fields);

    Engine::Ref<CurrencyTypeSO> currencyType;
    int price = 0;
};

struct PricingDataList {
    static void Describe(Engine::Fields<PricingDataList>& fields);

    std::vector<PricingData> pricingDatas;
};

}  // namespace Tarnholt::Currency
