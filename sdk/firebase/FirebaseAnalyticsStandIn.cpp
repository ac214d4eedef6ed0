/*
 * Turns the analytics calls into journal records and sends nothing; enabling or disabling
 * collection is the one call that can be set to fail.
 */
#include "sdk/firebase/FirebaseAnalyticsStandIn.h"

namespace Sdk {

void FirebaseAnalyticsStandIn::LogEvent(std::string_view name) {
    Record("LogEvent", {{"name", name}});
}

void FirebaseAnalyticsStandIn::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    Engine::ValueMap recorded;
    for (const FirebaseParameter& parameter : parameters) {
        // `std::visit` passes the value on in its own type, which keeps an integer 5 apart from a
        // double 5.0. It is appended, not set, because two parameters may share a name.
        std::visit([&](const auto& value) { recorded.Append(parameter.name, value); }, parameter.value);
    }
    Record("LogEvent", {{"name", name}, {"parameters", recorded}});
}

void FirebaseAnalyticsStandIn::SetUserId(std::string_view id) {
    Record("SetUserId", {{"id", id}});
}

void FirebaseAnalyticsStandIn::SetUserProperty(std::string_view name, std::string_view value) {
    Record("SetUserProperty", {{"name", name}, {"value", value}});
}

void FirebaseAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
    // Comes after the record, so a failed attempt is in the journal too. The check does not look
    // at `enabled`: switching collection off can throw as well.
    if (Fails("SetAnalyticsCollectionEnabled")) throw SdkError("Firebase Analytics could not be started.");
}

}  // namespace Sdk
