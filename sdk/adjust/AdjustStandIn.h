#pragma once

#include "sdk/adjust/IAdjust.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

// Adds to the keys of StandInKeys, which Describe takes in as its base.
struct AdjustKeys : StandInKeys {
    static void Describe(Engine::Fields<AdjustKeys>& fields);

    /// The device's advertising id.
    std::string adId;
    /// What the install is attributed with.
    std::string adid;
    // Passed to the deferredDeeplink callback right after the install is attributed.
    std::string deferredDeeplink;
};

class AdjustStandIn final : public IAdjust, StandIn {
public:
    AdjustStandIn() : StandIn("adjust") {}

    void GetGoogleAdId(Engine::Callback<void(const std::string& adId)> callback) override;
    void Start(const AdjustConfig& config) override;
    std::string GetAdid() override;
    void AppWillOpenUrl(const std::string& url) override { Record("AppWillOpenUrl", {{"url", url}}); }
    void SetPushToken(const std::string& token) override { Record("SetPushToken", {{"token", Masked(token)}}); }
    void SetOfflineMode(bool offline) override { Record("SetOfflineMode", {{"offline", offline}}); }
    void OnPause() override { Record("OnPause"); }
    void OnResume() override { Record("OnResume"); }
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& adRevenue) override;
    void TrackAdRevenue(const std::string& source, const std::string& payload) override;

private:
    // The config of the latest Start. TrackEvent copies its callbacks, so a later Start does not
    // change answers already under way.
    AdjustConfig _config;
};

}  // namespace Sdk
