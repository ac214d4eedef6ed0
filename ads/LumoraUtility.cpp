/*
 * Turns what happens to an ad into analytics events for Adjust and Firebase.
 * ProcessAndSendRevenueData is the way in for revenue: it compares the eCPM and the running total
 * with the format's thresholds, and sends the plain and custom revenue events. Events with a
 * settings switch get their back end from BackEndIf, and a null there ends the send. Loads,
 * errors, actions and custom revenue events go through SendAdEvent instead, which has no switch.
 * The running total lives in Lumora's store and is changed here.
 */
#include "ads/LumoraUtility.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ads/Lumora.h"
#include "engine/core/Text.h"
#include "sdk/firebase/IFirebaseAnalytics.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Ossoway.h"
#include "services/analytics/OssowayUtility.h"

namespace QuorvaneGames::LumoraModule::LumoraUtility {

namespace {

namespace Standard = Sdk::FirebaseParameters;
using Adjust = OssowayModule::IAdjustAnalyticsService;
using Firebase = OssowayModule::IFirebaseAnalyticsService;
using OssowayModule::Ossoway;
using OssowayModule::OssowayUtility;

constexpr const char* kCurrency = "USD";
constexpr std::string_view kNetworkPlacement = "ad_network_placement";
constexpr std::string_view kAdType = "ad_type";

Utilities::Logger& Log() {
    return Lumora::Instance().Logger();
}

/// Null when there is none, and, after the line, when the switch is off.
template <class BackEnd>
BackEnd* BackEndIf(bool LumoraConfig::*switchedOn, std::string_view switchedOffLine) {
    // Read at each call, so a changed setting takes effect with the next event. When the switch is
    // on but no such service exists, the null comes back without a log line.
    if (*Lumora::Config().*switchedOn) return Ossoway::Service<BackEnd>();
    Log().Info(switchedOffLine);
    return nullptr;
}

/// An event about one ad. Most carry the placement under the name of the format, and reports rely on that.
void SendAdEvent(const std::string& eventName, const AdDTO& ad, const std::string& formatParameter,
                 const Engine::ValueMap& more) {
    // Looks at no setting, so these events go out even when SendAdRevenueEventsToFirebase is off.
    Firebase* firebase = Ossoway::Service<Firebase>();
    if (!firebase) return;
    // The four parameters common to these events come first, and the caller's own are appended. A
    // caller that passes the placement as formatParameter and still needs the real format must add
    // it itself, as the error and action events do with ad_type.
    Engine::ValueMap parameters{{Standard::kAdPlatform, ad.MediationSource},
                                {Standard::kAdSource, ad.Source},
                                {Standard::kAdUnitName, ad.Id},
                                {Standard::kAdFormat, formatParameter}};
    for (const auto& [key, value] : more) parameters.Append(key, value);
    firebase->SendCustom(eventName, parameters);
}

}  // namespace

// Call it once for each paid impression: the cumulative step adds the revenue to the stored total,
// so a repeated call would count the same money twice.
void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue, std::span<const int> ecpmThresholds,
                               std::span<const int> cumulativeThresholds, std::span<const std::string> customEvents) {
    ProcessAndSendEcpmEvents(revenue, ecpmThresholds);
    SendRevenueDataToAdjust(ad, revenue);
    SendRevenueDataToFirebase(ad, revenue);
    ProcessAndSendCumulativeRevenueEvents(revenue, cumulativeThresholds);
    SendCustomRevenueDataToFirebase(customEvents, ad, revenue);
}

void ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue, std::span<const int> thresholds) {
    const LumoraConfig& config = *Lumora::Config();
    const double ecpm = revenue.EcpmInDollar();
    Log().Debug("Revenue in dollars: {0}", revenue.Revenue());
    // An eCPM equal to the maximum is refused too: with 2500, 2499.99 passes and 2500 does not.
    // Only the eCPM events are dropped; the other steps of ProcessAndSendRevenueData still run.
    if (ecpm >= config.MaxEcpmThreshold) {
        return Log().Warning("ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending this event.", ecpm,
                             config.MaxEcpmThreshold);
    }

    // A copy, because the span is read-only and the settings may list thresholds in any order.
    std::vector<int> highestFirst(thresholds.begin(), thresholds.end());
    std::ranges::sort(highestFirst, std::greater());
    // With thresholds 100, 500 and 1000 and an eCPM of 600, 1000 is skipped, then 500 and 100 are
    // sent. If CumulativeEcpmEvents is off, the loop ends after 500, so the descending order is
    // what makes the one event sent the highest reached.
    for (const int threshold : highestFirst) {
        Log().Debug("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpm, threshold, ecpm < threshold);
        if (ecpm < threshold) {
            Log().Debug("skipping this threshold...");
            continue;
        }
        const std::string eventName = OssowayUtility::GetECPMEventName(threshold);
        SendEcpmEventsToAdjust(revenue, eventName);
        SendEcpmEventsToFirebase(revenue, eventName);
        // The stop depends on a threshold having been reached, not on whether either back end took
        // the event.
        if (!config.CumulativeEcpmEvents) return;
    }
}

void SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue) {
    auto* adjust = BackEndIf<Adjust>(&LumoraConfig::SendAdRevenueEventsToAdjust,
                                     "Sending ad revenue events to Adjust is disabled.");
    if (!adjust) return;
    // Adjust gets the placement tag here, whereas Firebase gets the format and, as an extra
    // parameter, the network's placement.
    adjust->SendAdRevenue(revenue.Revenue(), ad.Source, ad.Id, ad.Tag, ad.MediationSource, kCurrency);
    Log().Debug("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}", revenue.Revenue(), ad.Source, ad.Id, ad.Tag,
                ad.MediationSource);
}

void SendRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue) {
    auto* firebase = BackEndIf<Firebase>(&LumoraConfig::SendAdRevenueEventsToFirebase,
                                         "Sending ad revenue events to Firebase is disabled.");
    if (!firebase) return;
    firebase->SendAdImpression(revenue.Revenue(), ad.Source, ad.Id, ad.Format, ad.MediationSource, kCurrency,
                               Engine::ValueMap{{kNetworkPlacement, ad.NetworkPlacement}});
    Log().Debug("Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}", revenue.Revenue(), ad.Source, ad.Id,
                ad.Format, ad.MediationSource);
}

// Keeps one total for all formats but tests it against the list of the format that has just
// earned. With a total of 0.40 dollars and revenue of 0.70, it becomes 1.10: the thresholds of 50
// and 100 cents are crossed and 200 is not. The next impression starts from 1.10, so those two are
// not sent again.
void ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue, std::span<const int> thresholds) {
    // Must be read before the new total is stored, or previous would equal total and nothing would
    // ever count as crossed.
    const double previous = Lumora::CumulativeRevenue();
    const double total = previous + revenue.Revenue();
    Lumora::SetCumulativeRevenue(total);
    Log().Debug("Cumulative Revenue in dollars is now: {0}", total);

    for (const int cents : thresholds) {
        const double dollars = cents / kCentsPerDollar;
        // True only for the impression that carries the total from below the threshold to it or
        // past it. Landing exactly on it counts, and zero revenue crosses nothing.
        const bool crossed = total >= dollars && previous < dollars;
        Log().Debug("newCumulativeRevenue: {0} >= thresholdInDollars: {1} > previousCumulativeRevenue: {2} = {3}",
                    total, dollars, previous, crossed);
        if (!crossed) continue;
        Log().Debug("Sending the cumulative revenue events after passing threshold: {0} cents", cents);
        SendCumulativeRevenueEventsToFirebase(cents, total);
        SendCumulativeRevenueEventsToAdjust(cents, total);
    }
}

// An empty list is what turns these off, as no switch is read. The format parameter carries the
// real format here, not the placement.
void SendCustomRevenueDataToFirebase(std::span<const std::string> eventNames, const AdDTO& ad,
                                     const AdRevenueDTO& revenue) {
    for (const std::string& eventName : eventNames) {
        SendAdEvent(eventName, ad, ad.Format,
                    {{Standard::kValue, revenue.Revenue()},
                     {Standard::kCurrency, kCurrency},
                     {kNetworkPlacement, ad.NetworkPlacement}});
    }
}

void SendEcpmEventsToAdjust(const AdRevenueDTO& revenue, const std::string& eventName) {
    auto* adjust =
        BackEndIf<Adjust>(&LumoraConfig::SendEcpmEventsToAdjust, "Sending ECPM events to Adjust is disabled.");
    if (!adjust) return;
    // The amount is what this one impression earned, in dollars. The threshold that was reached
    // shows only in the event's name.
    adjust->SendECPMEvent(eventName, revenue.Revenue(), kCurrency);
    Log().Debug("Sent ECPM Event to Adjust: {0}; {1}", eventName, revenue.Revenue());
}

void SendEcpmEventsToFirebase(const AdRevenueDTO& revenue, const std::string& eventName) {
    auto* firebase =
        BackEndIf<Firebase>(&LumoraConfig::SendEcpmEventsToFirebase, "Sending ECPM events to Firebase is disabled.");
    if (!firebase) return;
    // The ecpm parameter is text, cut to a whole number toward zero: 12.9 becomes "12". It comes
    // from Ecpm(), not from the EcpmInDollar() that the thresholds are compared with.
    firebase->SendCustom(eventName,
                         Engine::ValueMap{{Standard::kCurrency, kCurrency},
                                          {Standard::kValue, revenue.Revenue()},
                                          {"ecpm", std::to_string(static_cast<std::int64_t>(revenue.Ecpm()))},
                                          {"ecpm_cumulative", revenue.Revenue()}});
    Log().Debug("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}", eventName, revenue.Revenue(), revenue.Ecpm());
}

// Tests a single threshold with the same boundary as the loop in ProcessAndSendEcpmEvents, but
// applies neither MaxEcpmThreshold nor CumulativeEcpmEvents. The Firebase twin below does
// likewise.
void CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int threshold, const std::string& eventName) {
    if (revenue.EcpmInDollar() >= threshold) SendEcpmEventsToAdjust(revenue, eventName);
}

void CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int threshold, const std::string& eventName) {
    if (revenue.EcpmInDollar() >= threshold) SendEcpmEventsToFirebase(revenue, eventName);
}

// The threshold, in cents, only picks the event's name; the value sent is the whole new total in
// dollars. Passing 50 cents with a total of 1.10 sends 1.10.
void SendCumulativeRevenueEventsToFirebase(int thresholdInCents, double totalInDollars) {
    auto* firebase = BackEndIf<Firebase>(&LumoraConfig::SendCumulativeRevenueEventsToFirebase,
                                         "Sending Cumulative Revenue Events to Firebase is disabled.");
    if (!firebase) return;
    const std::string eventName = OssowayUtility::GetCumulativeRevenueEventName(thresholdInCents);
    firebase->SendCustom(eventName,
                         Engine::ValueMap{{Standard::kCurrency, kCurrency}, {Standard::kValue, totalInDollars}});
    Log().Debug("Sent Cumulative Revenue Event to Firebase: {0}; {1} USD;", eventName, totalInDollars);
}

void SendCumulativeRevenueEventsToAdjust(int thresholdInCents, double totalInDollars) {
    auto* adjust = BackEndIf<Adjust>(&LumoraConfig::SendCumulativeRevenueEventsToAdjust,
                                     "Sending Cumulative Revenue Events to Adjust is disabled.");
    if (!adjust) return;
    const std::string eventName = OssowayUtility::GetCumulativeRevenueEventName(thresholdInCents);
    // Used here to carry a name, an amount and a currency, though the amount is the running total
    // and not an eCPM.
    adjust->SendECPMEvent(eventName, totalInDollars, kCurrency);
    // The count event has no value. Its name is the second one that
    // ValidateCumulativeRevenueEvents looks for.
    adjust->SendCustom(OssowayUtility::GetCumulativeRevenueCountEventName(thresholdInCents), std::nullopt);
    Log().Debug("Sent Cumulative Revenue Event to Adjust: {0}; {1}", eventName, totalInDollars);
}

void SendAdDataToFirebase(const AdDTO& ad) {
    // The event's name is built from the format, so a format called Banner gives banner_loaded.
    // The tag takes the place of the format among the parameters.
    SendAdEvent(Engine::ToLower(ad.Format) + "_loaded", ad, ad.Tag,
                {{"ad_loading_duration", ad.LoadingDuration()}, {"ad_waterfall_latency", ad.WaterfallLatency}});
    Log().Info("Sending ad data events to Firebase...");
}

void SendAdErrorDataToFirebase(const AdDTO& ad, const AdErrorDTO& error) {
    // One event name serves all failures; the parameters tell the format, the kind of operation
    // and the reason apart.
    SendAdEvent(
        "ad_error_data", ad, ad.Tag,
        {{kAdType, ad.Format}, {"ad_error_type", Engine::EnumName(error.OpType)}, {"ad_error_reason", error.Reason}});
}

void SendAdActionToFirebase(AdAction action, const AdDTO& ad) {
    // The name comes from the enumerator itself, so renaming an AdAction value also renames the
    // event that reports see.
    SendAdEvent("ad_" + Engine::ToLower(Engine::EnumName(action)), ad, ad.Tag, {{kAdType, ad.Format}});
}

// This and the two functions after it name no back end, so another can be added here without
// touching their callers.
void SendAdData(const AdDTO& ad) {
    SendAdDataToFirebase(ad);
}

void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error) {
    SendAdErrorDataToFirebase(ad, error);
}

void SendAdAction(AdAction action, const AdDTO& ad) {
    SendAdActionToFirebase(action, ad);
}

}  // namespace QuorvaneGames::LumoraModule::LumoraUtility
