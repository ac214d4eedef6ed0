#pragma once

#include <string_view>

#include "framework/logging/LogFlags.h"
#include "sdk/applovin/MaxRecords.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// One format of the SDK, as its adapters speak of it.
struct FormatTraits {
    Sdk::MaxAdFormat format;
    /// What a load's record says until the ad has come.
    std::string_view shortName;
    std::string_view invalidIdLine;
    /// Begins the log line of each notice, which the notice's kind then ends: "OnBannerAd" and "Loaded".
    std::string_view noticeStem;
    /// The one line that does not follow that rule.
    std::string_view displayFailedLine{};
};

inline constexpr FormatTraits kBannerFormat{Sdk::MaxAdFormat::Banner, "BANNER", "Banner ID is invalid", "OnBannerAd"};
inline constexpr FormatTraits kMrecFormat{Sdk::MaxAdFormat::Mrec, "MREC", "Mrec ID is invalid", "OnMrecAd"};
inline constexpr FormatTraits kInterstitialFormat{Sdk::MaxAdFormat::Interstitial, "INTER", "Interstitial ID is invalid",
                                                  "OnInterstitial", "OnInterstitialAdFailedToDisplay"};
inline constexpr FormatTraits kRewardedFormat{Sdk::MaxAdFormat::Rewarded, "REWARDED", "Rewarded Video ID is invalid",
                                              "OnRewardedAd", "OnRewardedAdFailedToDisplay"};
inline constexpr FormatTraits kAppOpenFormat{Sdk::MaxAdFormat::AppOpen, "APPOPEN", "App Open ID is invalid",
                                             "OnAppOpenAd", "OnAppOpenAdFailedToDisplay"};

/// How one adapter class writes its log lines.
struct LogStyle {
    /// Begins each line.
    std::string_view tag;
    /// Begins the second line of a notice, which holds the SDK's own text.
    std::string_view detailTag{};
    Utilities::LogFlags level = Utilities::LogFlags::Debug;
    Utilities::LogFlags failureLevel = Utilities::LogFlags::Error;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
