/*
 * Defines the analytics calls and the names that go with them. Events and parameters are plain
 * text to the interface, which checks nothing, so the constants are what keeps the spelling right.
 * Analytics treats a name it does not know as a custom event, and a misspelled one would go
 * unnoticed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Sdk {

struct FirebaseParameter {
    std::string name;
    // The type held matters as well as the number, since Analytics keeps integers and doubles
    // apart: 5 and 5.0 are reported differently. A parameter should keep to one type wherever it
    // is sent.
    std::variant<std::int64_t, double, std::string> value;
};

/// Firebase Analytics: `Engine::Slot<IFirebaseAnalytics>()`.
class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;

    // The text is sure to exist just for the length of the call; an implementation that uses it
    // later must copy it.
    virtual void LogEvent(std::string_view name) = 0;
    /// Two parameters may have one name.
    virtual void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// Throws when the SDK cannot run.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

// The name of a user property, so it goes to `SetUserProperty` and not into an event. The value is
// text: "false" turns the use of the data for personalized ads off.
inline constexpr std::string_view kAllowAdPersonalizationSignals = "allow_personalized_ads";

/// The standard events that we send.
namespace FirebaseEvents {
// Goes with the ad parameters below, and with `kValue` and `kCurrency` for the revenue.
inline constexpr std::string_view kAdImpression = "ad_impression";
inline constexpr std::string_view kAppOpen = "app_open";
inline constexpr std::string_view kEarnVirtualCurrency = "earn_virtual_currency";
// Goes with `kLevelName`, as `kLevelStart` does, and adds `kSuccess`.
inline constexpr std::string_view kLevelEnd = "level_end";
inline constexpr std::string_view kLevelStart = "level_start";
// About the player's or a character's level, so it takes `kLevel` and `kCharacter`, not
// `kLevelName`.
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kScreenView = "screen_view";
inline constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view kTutorialBegin = "tutorial_begin";
inline constexpr std::string_view kTutorialComplete = "tutorial_complete";
}  // namespace FirebaseEvents

/// Their parameters.
namespace FirebaseParameters {
inline constexpr std::string_view kAdFormat = "ad_format";
inline constexpr std::string_view kAdPlatform = "ad_platform";
inline constexpr std::string_view kAdSource = "ad_source";
inline constexpr std::string_view kAdUnitName = "ad_unit_name";
inline constexpr std::string_view kCharacter = "character";
// A three-letter ISO 4217 code such as "USD". Analytics needs it beside `kValue` when the value is
// money.
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kItemName = "item_name";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kLevelName = "level_name";
inline constexpr std::string_view kScreenClass = "screen_class";
inline constexpr std::string_view kScreenName = "screen_name";
inline constexpr std::string_view kSuccess = "success";
// Money in an ad impression, but an amount of the currency named by `kVirtualCurrencyName` when
// virtual currency is earned or spent.
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kVirtualCurrencyName = "virtual_currency_name";
}  // namespace FirebaseParameters

}  // namespace Sdk
