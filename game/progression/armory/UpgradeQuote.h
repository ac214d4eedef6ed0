#pragma once

#include "game/progression/wallet/PricingData.h"

namespace Game {

/// The price that a view shows for the next upgrade. A gun at its maximum has none, and is quoted the last one seen.
class UpgradeQuote {
public:
    using PricingData = Tarnholt::Currency::PricingData;

    static constexpr int kNoCost = -1;

    /// Either price may be null. Before any upgrade price was seen, this is `kNoCost` in the currency of the other.
    PricingData For(const PricingData* nextUpgrade, const PricingData* buy) {
        if (nextUpgrade) _nextUpgradePricingData = nextUpgrade;
        if (_nextUpgradePricingData) return *_nextUpgradePricingData;
        return {buy ? buy->currencyType : nullptr, kNoCost};
    }

private:
    const PricingData* _nextUpgradePricingData = nullptr;
};

}  // namespace Game
