/*
 * Turns the service's public sends into calls on the Adjust SDK. The sends put their work into a
 * lambda and give it to WhenInitialized with the method's name, so argument checks and token
 * lookups happen when the lambda runs, not when the caller calls. The lambdas capture by value
 * because they can outlive the call. A send that fails a check is dropped, and the caller gets no
 * result.
 */
#include <array>

#include "sdk/adjust/IAdjust.h"
#include "services/analytics/OssowayUtility.h"
#include "services/analytics/adjust/AdjustAnalyticsService.h"

namespace QuorvaneGames::OssowayModule::Services::Adjust {

namespace {

using Engine::Slot;
using Sdk::IAdjust;

std::string TokenOf(std::string_view eventName) {
    return OssowayUtility::GetToken<IAdjustAnalyticsService>(eventName);
}

/// Adjust's name for a mediation SDK; empty for one that it does not know.
std::string RevenueSourceOf(std::string_view sdkSource) {
    // The words have to be in lower case, since they are searched for in a lowered name.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSources{{
        {"applovin", "applovin_max_sdk"},
        {"admost", "admost_sdk"},
        {"mopub", "mopub"},
        {"admob", "admob_sdk"},
        {"ironsource", "ironsource_sdk"},
    }};
    const std::string lowered = Engine::ToLower(sdkSource);
    for (const auto& [word, source] : kSources) {
        // A word may stand anywhere in the name, and the first match wins: "AppLovin MAX" is
        // lowered to "applovin max", contains "applovin" and gives "applovin_max_sdk".
        if (lowered.find(word) != std::string::npos) return std::string(source);
    }
    return {};
}

}  // namespace

void AdjustAnalyticsService::SendCustom(Text eventName, const Parameters& parameters) {
    const auto send = [=, this] {
        if (!Demand(eventName)) return;
        Sdk::AdjustEvent event{TokenOf(eventName)};
        Logger().Debug("Send custom event: {0} ({1})", eventName, event.token);
        // Null parameters send the bare event and skip the second log line.
        if (parameters) {
            std::string text = "Parameters:\n";
            for (const auto& [key, value] : *parameters) {
                // Keys and values reach the SDK as text, whatever kind the value had.
                event.callbackParameters.emplace_back(Engine::ToText(key), Engine::ToText(value));
                text = Engine::Format("{0}{1}: {2}\n", text, key, value);
            }
            Logger().Debug(text);
        }
        Slot<IAdjust>().TrackEvent(event);
    };
    WhenInitialized(send, "SendCustom");
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, Text networkName, Text adUnitId, Text placement,
                                           Text sdkSource, Text currency) {
    const auto send = [=, this] {
        // Written as a negation so that NaN is refused along with zero and negative amounts; a
        // test for revenue <= 0 would let NaN through.
        if (!(revenue > 0)) return Logger().Error("Revenue value is invalid.");
        const std::string source = RevenueSourceOf(sdkSource);
        // A mediation SDK that the table does not know gives an empty source and stops here.
        if (!Demand(source, "source is invalid!")) return;
        // The record is filled by position, and its texts could be swapped without a compile
        // error.
        Slot<IAdjust>().TrackAdRevenue({source, {revenue, currency}, networkName, adUnitId, placement});
        Logger().Debug("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}", source, networkName, revenue, currency,
                       adUnitId, placement);
    };
    WhenInitialized(send, "SendAdRevenue");
}

// Here the source is looked up as an event token, not in the table of mediation SDKs, and the
// payload is passed on unread.
void AdjustAnalyticsService::SendAdRevenue(Text source, Text payload) {
    const auto send = [=, this] {
        if (!Demand(source, "source is invalid!") || !Demand(payload, "payload is invalid!")) return;
        const std::string token = TokenOf(source);
        Slot<IAdjust>().TrackAdRevenue(token, payload);
        Logger().Debug("Send ad revenue event: {0} ({1})", source, token);
    };
    WhenInitialized(send, "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(Text eventName, double ecpm, Text currency) {
    const auto send = [=, this] {
        if (!Demand(eventName)) return;
        const std::string token = TokenOf(eventName);
        // The eCPM travels unchanged as the event's revenue.
        Slot<IAdjust>().TrackEvent({.token = token, .revenue = Sdk::AdjustRevenue{ecpm, currency}});
        Logger().Debug("Send ECPM event: {0} ({1})", eventName, token);
    };
    WhenInitialized(send, "SendECPMEvent");
}

void AdjustAnalyticsService::UpdateConversion(int /*conversionValue*/) {
    WhenInitialized([] {}, "UpdateConversion");
}

}  // namespace QuorvaneGames::OssowayModule::Services::Adjust
