#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ads/contract/AdRecords.h"

namespace QuorvaneGames::LumoraModule {

enum class AdAction : std::int32_t { Unknown, Loaded, Shown, Watched, Aborted, Clicked, Requested };

/// Turns ad records into analytics events. A send is skipped when its switch in the settings is off, or when its
/// back-end is not registered.
namespace LumoraUtility {

/// All that one paid impression is reported as: the next five, in their order.
void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue, std::span<const int> ecpmThresholds,
                               std::span<const int> cumulativeThresholds, std::span<const std::string> customEvents);

/// The thresholds, in dollars, that the eCPM reaches: from the highest down, or only the highest.
void ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue, std::span<const int> thresholds);
void SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue);
void SendRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue);
/// Adds to the installation's total, and reports the thresholds, in cents, that this takes it to or past.
void ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue, std::span<const int> thresholds);
void SendCustomRevenueDataToFirebase(std::span<const std::string> eventNames, const AdDTO& ad,
                                     const AdRevenueDTO& revenue);

// Their value is the impression's revenue, not its eCPM.
void SendEcpmEventsToAdjust(const AdRevenueDTO& revenue, const std::string& eventName);
void SendEcpmEventsToFirebase(const AdRevenueDTO& revenue, const std::string& eventName);
// The same, if the eCPM reaches so many dollars.
void CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int threshold, const std::string& eventName);
void CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int threshold, const std::string& eventName);

void SendCumulativeRevenueEventsToFirebase(int thresholdInCents, double totalInDollars);
void SendCumulativeRevenueEventsToAdjust(int thresholdInCents, double totalInDollars);

/// A completed load.
void SendAdDataToFirebase(const AdDTO& ad);
void SendAdErrorDataToFirebase(const AdDTO& ad, const AdErrorDTO& error);
void SendAdActionToFirebase(AdAction action, const AdDTO& ad);

// To every back-end that takes such events, which is Firebase alone.
void SendAdData(const AdDTO& ad);
void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error);
void SendAdAction(AdAction action, const AdDTO& ad);

}  // namespace LumoraUtility

}  // namespace QuorvaneGames::LumoraModule
