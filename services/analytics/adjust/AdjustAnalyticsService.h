#pragma once

#include <memory>
#include <string>

#include "framework/store/Vaultra.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/VendorService.h"
#include "services/analytics/adjust/AdjustAnalyticsServiceConfig.h"

namespace QuorvaneGames::OssowayModule::Services::Adjust {

/// Starts the Adjust attribution SDK, sends it events and ad revenue, and keeps it in step with pauses and the network.
class AdjustAnalyticsService final : public VendorService<AdjustAnalyticsService, IAdjustAnalyticsService> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();
    static Engine::Ref<AdjustAnalyticsServiceConfig> ServiceConfig();

    /// The stored attribution id, else the SDK's, which is empty until it has one. Read it from `WhenInitialized`.
    std::string AdjustID();

    void SendCustom(Text eventName, const Parameters& parameters) override;
    void SendAdRevenue(double revenue, Text networkName, Text adUnitId, Text placement, Text sdkSource,
                       Text currency) override;
    void SendAdRevenue(Text source, Text payload) override;
    void SendECPMEvent(Text eventName, double ecpm, Text currency) override;
    void UpdateConversion(int conversionValue) override;
    const IAttributionInfo& GetAttribution() const override { return _attributionInfo; }
    void SetAttributionChangeCallback(AttributionChangedDelegate callback) override;

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void ForwardDeepLinks();
    Sdk::AdjustConfig BuildConfig(const AdjustAnalyticsServiceConfig& settings);
    void SendPushToken();
    void FollowPauseAndNetwork();
    VaultraModule::Vaultra& Vaultra();

    // The SDK's callbacks, once handed over to the main thread.
    void OnSdkLog(const std::string& line);
    void OnEventSuccess(const Sdk::AdjustEventOutcome& outcome);
    void OnEventFailure(const Sdk::AdjustEventOutcome& outcome);
    void OnDeeplink(const std::string& url);
    void OnAttributionChanged(const AttributionInfo& attribution);
    void LogFields(const Sdk::AdjustEventOutcome& outcome);

    IAttributionInfo _attributionInfo = NullAttribution::Instance();
    AttributionChangedDelegate _attributionChangedDelegate;
    std::unique_ptr<VaultraModule::Vaultra> _vaultra;
};

}  // namespace QuorvaneGames::OssowayModule::Services::Adjust
