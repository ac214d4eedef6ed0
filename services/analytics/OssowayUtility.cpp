/*
 * Turns event names into what a back-end sends, and builds the names of numbered events from the
 * module's settings. Lookups go through FindEvent and built names through NumberedName, so the
 * handling of missing entries and refused formatters sits in one place each.
 */
#include "services/analytics/OssowayUtility.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "services/analytics/Ossoway.h"

namespace QuorvaneGames::OssowayModule {

namespace {

using Fenwark::Concat;

// Formatters already warned about, kept across calls.
struct RefusedFormatters {
    std::set<std::string> warnedOf;
};

// Null for an empty name, even if the table has an empty key. The pointer leads into the settings'
// own map, so use it at once and do not store it.
const AnalyticsEvent* FindEvent(std::string_view eventName) {
    const auto& events = Ossoway::Config()->events;
    const auto found = events.find(eventName);
    return eventName.empty() || found == events.end() ? nullptr : &found->second;
}

/// "D3" or "000". Other forms would put separators or signs into an event's name.
bool IsZeroPadding(std::string_view formatter) {
    constexpr std::size_t kLongestPrecision = 2;
    if (formatter.starts_with('D') || formatter.starts_with('d')) {
        // At most two digits may follow the letter: "D3" and a bare "D" pass, "D100" does not.
        return formatter.size() <= 1 + kLongestPrecision &&
               formatter.find_first_not_of("0123456789", 1) == std::string_view::npos;
    }
    // An empty formatter, the default, passes here too; "0.00" fails at the point.
    return formatter.find_first_not_of('0') == std::string_view::npos;
}

std::string NumberedName(const std::string& tag, const Engine::Value& number, const std::string& formatter) {
    if (IsZeroPadding(formatter)) return tag + Engine::FormatValue(number, formatter);
    // insert().second is true only for a new entry, so a bad formatter is logged once and not at
    // each event.
    if (Engine::Slot<RefusedFormatters>().warnedOf.insert(formatter).second) {
        Ossoway::Instance().Logger().Warning("The formatter \"{0}\" is not supported. Using plain digits.", formatter);
    }
    return tag + Engine::FormatValue(number);
}

}  // namespace

// An entry with an empty token yields that empty text, not the event's name. An empty name comes
// back empty without a warning. adjustToken() runs with its Android default, so the iOS token is
// not chosen here.
std::string OssowayUtility::GetToken(std::string_view eventName, bool forAdjust) {
    if (const AnalyticsEvent* event = FindEvent(eventName)) return forAdjust ? event->adjustToken() : event->token;
    if (!eventName.empty()) {
        Ossoway::Instance().Logger().Warning(
            Concat("Event ", eventName, " not found in Ossoway.Config.events. Returning ", eventName, "."));
    }
    return std::string(eventName);
}

// The formatter pads the number alone: "D3" turns level 12 and "start" into "level012_start".
std::string OssowayUtility::LevelEventName(const Engine::Value& level, std::string_view eventType) {
    const OssowayConfig& config = *Ossoway::Config();
    return NumberedName(config.DefaultLevelEventTag, level, config.DefaultLevelEventFormatter)
        .append("_")
        .append(eventType);
}

std::string OssowayUtility::GetECPMEventName(int ecpm) {
    const OssowayConfig& config = *Ossoway::Config();
    return NumberedName(config.DefaultECPMEventTag, ecpm, config.DefaultECPMEventFormatter);
}

std::string OssowayUtility::GetCumulativeRevenueEventName(int revenueInCents) {
    const OssowayConfig& config = *Ossoway::Config();
    return NumberedName(config.DefaultCumulativeRevenueEventTag, revenueInCents,
                        config.DefaultCumulativeRevenueEventFormatter);
}

std::string OssowayUtility::GetCumulativeRevenueCountEventName(int revenueInCents) {
    const OssowayConfig& config = *Ossoway::Config();
    return NumberedName(config.DefaultCumulativeRevenueCountEventTag, revenueInCents,
                        config.DefaultCumulativeRevenueCountEventFormatter);
}

bool OssowayUtility::IsConversionEvent(std::string_view eventName) {
    const AnalyticsEvent* event = FindEvent(eventName);
    return event && event->isConversionEvent;
}

int OssowayUtility::ConversionValue(std::string_view eventName) {
    const AnalyticsEvent* event = FindEvent(eventName);
    return event ? event->conversionValue : 0;
}

// The value is written even when the result is false: an entry with value 5 that is no conversion
// event gives 5 and false.
bool OssowayUtility::TryGetConversionValue(std::string_view eventName, int& conversionValue) {
    conversionValue = ConversionValue(eventName);
    return IsConversionEvent(eventName);
}

}  // namespace QuorvaneGames::OssowayModule
