#pragma once

#include <map>
#include <string>

#include "framework/modules/ModuleConfig.h"
#include "services/analytics/AnalyticsEvent.h"

namespace QuorvaneGames::OssowayModule {

class OssowayConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<OssowayConfig>& fields);

    bool InternetRequired() const override { return true; }

    // No start consults these two: the back-ends wait within the framework's shared window.
    bool UseDefaultTimeoutForServices = true;
    int CustomTimeoutForServices = 10;

    /// The event table, by event name.
    std::map<std::string, AnalyticsEvent, std::less<>> events;

    // A numbered event is named by its tag and its number, which the formatter may pad with zeros ("D3" or "000").
    std::string DefaultECPMEventTag = "ecpmGreaterThan";
    std::string DefaultECPMEventFormatter;
    std::string DefaultCumulativeRevenueEventTag = "cumulativeRevenueGreaterThan";
    std::string DefaultCumulativeRevenueEventFormatter;
    std::string DefaultCumulativeRevenueCountEventTag = "cumulativeRevenueCountGreaterThan";
    std::string DefaultCumulativeRevenueCountEventFormatter;
    std::string DefaultLevelEventTag = "level";
    std::string DefaultLevelEventFormatter;
};

}  // namespace QuorvaneGames::OssowayModule
