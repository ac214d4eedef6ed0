/*
 * Describes each ad format as a constant record of words and of pointers to LumoraConfig fields,
 * so that shared code can serve a format by taking its record instead of branching on which format
 * it is. The records hold no setting values: a reader applies a pointer to a config object, as in
 * config.*format.autoLoadAfterInit, and gets what that object holds at that moment. The module's
 * start-up loads and the config's check both work this way, the latter by walking kAll.
 */
#pragma once

#include <array>
#include <string_view>

#include "ads/LumoraConfig.h"

namespace QuorvaneGames::LumoraModule {

/// All that tells one format from another within the module: its words, and which settings are its own.
struct AdFormat {
    // A pointer to member names a field without an object, which lets the records be constexpr. It
    // yields a value only when applied to a config with .* or ->*.
    template <class T>
    using Setting = T LumoraConfig::*;

    /// As it stands in the names of settings.
    std::string_view name;
    /// As it begins a log line.
    std::string_view title;
    /// As it stands within a log line.
    std::string_view noun;
    // This and the next three have no default: a record that leaves one out still compiles and
    // gets a null pointer, and applying that is undefined behaviour.
    Setting<bool> autoLoadAfterInit;
    Setting<LumoraConfig::Thresholds> ecpmThresholds;
    Setting<LumoraConfig::Thresholds> cumulativeThresholds;
    Setting<LumoraConfig::EventNames> customEvents;

    // Full-screen formats only.
    Setting<bool> autoLoadAfterClose = nullptr;
    /// Written before the load that follows a close.
    std::string_view loadAfterCloseLine{};
    // Stands apart from the other full-screen fields: app open has an after-close load and still
    // leaves this false.
    bool hidesBanner = false;

    // Capped formats only.
    Setting<int> firstShowCap = nullptr;
    // Null for the banner, rewarded video and MREC, so make sure that a format is capped before
    // applying either cap.
    Setting<int> showCap = nullptr;
    /// In the module's store.
    std::string_view nextShowTimeKey{};
    /// {0} is the seconds that the cap has still to run.
    std::string_view capRefusal{};
};

namespace AdFormats {

inline constexpr AdFormat kBanner{
    .name = "Banner",
    .title = "Banner",
    .noun = "banner",
    .autoLoadAfterInit = &LumoraConfig::AutoLoadBannerAfterInit,
    .ecpmThresholds = &LumoraConfig::BannerEcpmEventThresholds,
    .cumulativeThresholds = &LumoraConfig::BannerCumulativeRevenueEventThresholds,
    .customEvents = &LumoraConfig::CustomBannerRevenueEventsToFirebase,
};

// Fills in every field, which makes it the record to compare with when adding a field or a format.
// Its next-show key must differ from that of app open, or the two caps would share one stored
// time.
inline constexpr AdFormat kInterstitial{
    .name = "Interstitial",
    .title = "Interstitial",
    .noun = "interstitial",
    .autoLoadAfterInit = &LumoraConfig::AutoLoadInterstitialAfterInit,
    .ecpmThresholds = &LumoraConfig::InterstitialEcpmEventThresholds,
    .cumulativeThresholds = &LumoraConfig::InterstitialCumulativeRevenueEventThresholds,
    .customEvents = &LumoraConfig::CustomInterstitialRevenueEventsToFirebase,
    .autoLoadAfterClose = &LumoraConfig::AutoLoadInterstitialAfterClose,
    .loadAfterCloseLine = "AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically.",
    .hidesBanner = true,
    .firstShowCap = &LumoraConfig::FirstInterstitialShowCap,
    .showCap = &LumoraConfig::InterstitialShowCap,
    .nextShowTimeKey = "InterstitialAdNextShowTime",
    .capRefusal = "Can't show interstitial. Wait {0} seconds...",
};

// Full-screen but without a cap, so the cap pointers stay null and the key and refusal text stay
// empty.
inline constexpr AdFormat kRewardedVideo{
    .name = "RewardedVideo",
    .title = "Rewarded Video",
    .noun = "rewarded video",
    .autoLoadAfterInit = &LumoraConfig::AutoLoadRewardedVideoAfterInit,
    .ecpmThresholds = &LumoraConfig::RewardedVideoEcpmEventThresholds,
    .cumulativeThresholds = &LumoraConfig::RewardedVideoCumulativeRevenueEventThresholds,
    .customEvents = &LumoraConfig::CustomRewardedVideoRevenueEventsToFirebase,
    .autoLoadAfterClose = &LumoraConfig::AutoLoadRewardedVideoAfterClose,
    .loadAfterCloseLine = "AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.",
    .hidesBanner = true,
};

inline constexpr AdFormat kAppOpen{
    .name = "AppOpen",
    .title = "App open",
    .noun = "app open",
    .autoLoadAfterInit = &LumoraConfig::AutoLoadAppOpenAfterInit,
    .ecpmThresholds = &LumoraConfig::AppOpenEcpmEventThresholds,
    .cumulativeThresholds = &LumoraConfig::AppOpenCumulativeRevenueEventThresholds,
    .customEvents = &LumoraConfig::CustomAppOpenRevenueEventsToFirebase,
    .autoLoadAfterClose = &LumoraConfig::AutoLoadAppOpenAfterClose,
    .loadAfterCloseLine = "AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically.",
    .firstShowCap = &LumoraConfig::FirstAppOpenShowCap,
    .showCap = &LumoraConfig::AppOpenShowCap,
    .nextShowTimeKey = "AppOpenAdNextShowTime",
    .capRefusal = "Can't show open ads. Wait {0} seconds...",
};

inline constexpr AdFormat kMrec{
    .name = "Mrec",
    .title = "Mrec",
    .noun = "mrec",
    .autoLoadAfterInit = &LumoraConfig::AutoLoadMrecAfterInit,
    .ecpmThresholds = &LumoraConfig::MrecEcpmEventThresholds,
    .cumulativeThresholds = &LumoraConfig::MrecCumulativeRevenueEventThresholds,
    .customEvents = &LumoraConfig::CustomMrecRevenueEventsToFirebase,
};

// A format left out here is passed over by LumoraConfig::Check, so its threshold lists would go
// unchecked.
inline constexpr std::array kAll{&kBanner, &kInterstitial, &kRewardedVideo, &kAppOpen, &kMrec};

}  // namespace AdFormats

}  // namespace QuorvaneGames::LumoraModule
