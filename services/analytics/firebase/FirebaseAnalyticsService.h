#pragma once

#include <string_view>
#include <vector>

#include "sdk/firebase/IFirebaseAnalytics.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/VendorService.h"

namespace QuorvaneGames::OssowayModule::Services::Firebase {

/// Sends events to Firebase Analytics, once its bridge has started within the shared start-up window.
class FirebaseAnalyticsService final : public VendorService<FirebaseAnalyticsService, IFirebaseAnalyticsService> {
public:
    void SendCustom(Text eventName, Extras parameters) override;
    void SendAppOpen(Extras extraParameters) override;
    void SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource, Text currency,
                          Extras extraParameters) override;
    void SendEarnVirtualCurrency(Text currency, const Engine::Value& amount, Extras extraParameters) override;
    void SendLevelStart(Text levelName, Extras extraParameters) override;
    void SendLevelEnd(Text levelName, bool success, Extras extraParameters) override;
    void SendLevelUp(std::int64_t level, Extras extraParameters) override;
    void SendLevelUp(std::int64_t level, Text character, Extras extraParameters) override;
    void SendScreenView(Text screenClass, Text screenName, Extras extraParameters) override;
    void SendSpendVirtualCurrency(Text currency, Text itemName, const Engine::Value& amount,
                                  Extras extraParameters) override;
    void SendTutorialBegin(Extras extraParameters) override;
    void SendTutorialEnd(Extras extraParameters) override;

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void OnTimeout();
    void OnBridgeReady(Fenwark::InitializationResult result);
    void SetUserId();

    /// Sends a standard event once started: its own parameters, then the extra ones.
    void Send(std::string_view methodName, std::string_view event, const Engine::ValueMap& standard, Extras extras);
    /// Appends the parameters that Firebase can take, and gives them as text for the log.
    std::string Append(std::vector<Sdk::FirebaseParameter>& list, const Engine::ValueMap& parameters);
    std::optional<Sdk::FirebaseParameter> Convert(const std::string& name, const Engine::Value& value);

    Fenwark::ResultCallback _resultCallback;
};

}  // namespace QuorvaneGames::OssowayModule::Services::Firebase
