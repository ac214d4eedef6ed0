#pragma once

#include "services/analytics/VendorService.h"

namespace QuorvaneGames::OssowayModule::Services::Admost {

class IAdmostAnalyticsService : public IAnalyticsService {};

/// Ties the module's start to the Admost SDK's. It sends no events.
class AdmostAnalyticsService final : public VendorService<AdmostAnalyticsService, IAdmostAnalyticsService> {
public:
    void SendCustom(const std::string& eventName, const Parameters& parameters) override;

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void OnTimeout();
    void OnBridgeStarted();

    Fenwark::ResultCallback _resultCallback;
};

}  // namespace QuorvaneGames::OssowayModule::Services::Admost
