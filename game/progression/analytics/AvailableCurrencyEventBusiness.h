#pragma once

#include <vector>

#include "game/progression/analytics/SpacedLevelDetector.h"

namespace Tarnholt::Integration::EventBusiness {

/// Reports roughly how much currency the player holds.
class AvailableCurrencyEventBusiness : public SpacedLevelDetector {
public:
    static constexpr int kNoBucket = -1;

    static void Describe(Engine::Fields<AvailableCurrencyEventBusiness>& fields);

    /// The highest threshold that the divided amount reaches; `kNoBucket` when it reaches none.
    int GetDividedCurrency(int currencyValue) const;

private:
    static constexpr float kDefaultDivider = 1000;

    void OnSpacedLevelBusinessTriggered(int level, bool inLoop) override;

    float _divider = kDefaultDivider;
    /// Ascending.
    std::vector<int> _divideList;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onAvailableCurrencyRequested;
};

}  // namespace Tarnholt::Integration::EventBusiness
