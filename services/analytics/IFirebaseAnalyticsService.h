#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/IAnalyticsService.h"

namespace QuorvaneGames::OssowayModule {

/// Firebase's standard events. An extra parameter is a 32- or 64-bit integer, a float, a double or a text; any other
/// is left out, with an error line.
class IFirebaseAnalyticsService : public IAnalyticsService {
public:
    using Text = const std::string&;
    using Extras = const Parameters&;

    virtual void SendAppOpen(Extras extraParameters) = 0;
    virtual void SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource,
                                  Text currency, Extras extraParameters) = 0;
    /// The amount is an integer or a double, here and in `SendSpendVirtualCurrency`.
    virtual void SendEarnVirtualCurrency(Text currency, const Engine::Value& amount, Extras extraParameters) = 0;
    virtual void SendLevelStart(Text levelName, Extras extraParameters) = 0;
    virtual void SendLevelEnd(Text levelName, bool success, Extras extraParameters) = 0;
    virtual void SendLevelUp(std::int64_t level, Extras extraParameters) = 0;
    virtual void SendLevelUp(std::int64_t level, Text character, Extras extraParameters) = 0;
    virtual void SendScreenView(Text screenClass, Text screenName, Extras extraParameters) = 0;
    virtual void SendSpendVirtualCurrency(Text currency, Text itemName, const Engine::Value& amount,
                                          Extras extraParameters) = 0;
    virtual void SendTutorialBegin(Extras extraParameters) = 0;
    virtual void SendTutorialEnd(Extras extraParameters) = 0;
};

}  // namespace QuorvaneGames::OssowayModule
