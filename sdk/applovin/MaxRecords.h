#pragma once

#include <cstdint>
#include <string>

namespace Sdk {

enum class MaxAdFormat : std::uint8_t { Banner, Mrec, Interstitial, Rewarded, AppOpen };
enum class MaxViewPosition : std::uint8_t { BottomCenter, Centered };
enum class MaxConsentDialogState : std::uint8_t { Unknown, Applies, DoesNotApply };
enum class MaxErrorCode : std::int32_t {
    Offline = -10,
    NotReady = -20,
    ScreenTaken = -21,
    CannotDisplay = -22,
    NoFill = 30
};

struct MaxConfiguration {
    bool succeeded = false;
    MaxConsentDialogState consentDialogState = MaxConsentDialogState::Unknown;
    std::string countryCode;
};

struct MaxAdInfo {
    std::string ToString() const;

    std::string adUnitId;
    /// The SDK's name for the format.
    std::string format;
    std::string placement{};
    std::string network;
    std::string networkPlacement;
    std::string creativeId{};
    /// What one impression earns, in US dollars.
    double revenue = 0;
    std::int64_t waterfallMilliseconds = 0;
};

struct MaxErrorInfo {
    std::string ToString() const;

    MaxErrorCode code = MaxErrorCode::NoFill;
};

struct MaxReward {
    std::string ToString() const;

    std::string label;
    int amount = 0;
};

/// One thing that happened to one ad unit.
struct MaxAdNotice {
    enum class Kind : std::uint8_t {
        Loaded,
        LoadFailed,
        Clicked,
        RevenuePaid,
        // Banners and MRECs only.
        Expanded,
        Collapsed,
        // Full-screen ads only.
        Displayed,
        DisplayFailed,
        Hidden,
        RewardReceived,
    };

    Kind kind = Kind::Loaded;
    std::string adUnitId;
    /// Empty after a failed load.
    MaxAdInfo ad{};
    /// Of a failure.
    MaxErrorInfo error;
    /// Of `RewardReceived`.
    MaxReward reward{};
};

}  // namespace Sdk
