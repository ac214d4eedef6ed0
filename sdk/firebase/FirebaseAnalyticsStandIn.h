#pragma once

#include "sdk/firebase/IFirebaseAnalytics.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

/// Writes each event to the journal, where a double always has a decimal point and an integer never.
class FirebaseAnalyticsStandIn final : public IFirebaseAnalytics, StandIn {
public:
    FirebaseAnalyticsStandIn() : StandIn("firebaseAnalytics") {}

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
};

}  // namespace Sdk
