#pragma once

#include <string>

#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/adjust/AttributionInfo.h"

namespace QuorvaneGames::OssowayModule {

class IAdjustAnalyticsService : public IAnalyticsService {
public:
    using Text = const std::string&;

    /// `sdkSource` names the mediation SDK, in any case and among other words.
    virtual void SendAdRevenue(double revenue, Text networkName, Text adUnitId, Text placement, Text sdkSource,
                               Text currency) = 0;
    virtual void SendAdRevenue(Text source, Text payload) = 0;
    virtual void SendECPMEvent(Text eventName, double ecpm, Text currency) = 0;
    /// Has no effect on Android.
    virtual void UpdateConversion(int conversionValue) = 0;
    /// The latest attribution; an empty one until the SDK has reported.
    virtual const Services::Adjust::IAttributionInfo& GetAttribution() const = 0;
    /// Replaces the one callback, which is called on the main thread.
    virtual void SetAttributionChangeCallback(Services::Adjust::AttributionChangedDelegate callback) = 0;
};

}  // namespace QuorvaneGames::OssowayModule
