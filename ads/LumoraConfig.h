#pragma once

#include <string>
#include <vector>

#include "framework/modules/ModuleConfig.h"

namespace QuorvaneGames::LumoraModule {

/// The settings of the advertising module. Every field has a remote key.
///
/// Show caps are seconds, 0 for none. eCPM thresholds are US dollars, and cumulative-revenue thresholds US cents.
class LumoraConfig final : public Fenwark::ModuleConfig {
public:
    using Thresholds = std::vector<int>;
    using EventNames = std::vector<std::string>;

    struct Validation {
        enum class MessageType { None, Warning, Error };

        bool IsValid() const { return type == MessageType::None; }

        std::string message;
        MessageType type = MessageType::None;
    };

    static void Describe(Engine::Fields<LumoraConfig>& fields);
    bool InternetRequired() const override { return true; }

    // A list is valid when it is not empty and the analytics settings define the events of all its thresholds.
    static Validation ValidateEcpmEvents(const Thresholds& list);
    static Validation ValidateCumulativeRevenueEvents(const Thresholds& list);

    bool AutoLoadBannerAfterInit = true;
    bool AutoShowBannerAfterLoad = true;
    Thresholds BannerEcpmEventThresholds = kDefaultEcpmThresholds;
    Thresholds BannerCumulativeRevenueEventThresholds = kDefaultRevenueThresholds;
    EventNames CustomBannerRevenueEventsToFirebase;

    bool AutoLoadInterstitialAfterInit = true;
    bool AutoLoadInterstitialAfterClose = true;
    int FirstInterstitialShowCap = 0;
    int InterstitialShowCap = 0;
    Thresholds InterstitialEcpmEventThresholds = kDefaultEcpmThresholds;
    Thresholds InterstitialCumulativeRevenueEventThresholds = kDefaultRevenueThresholds;
    EventNames CustomInterstitialRevenueEventsToFirebase{kTotalRevenueEvent};

    bool AutoLoadRewardedVideoAfterInit = true;
    bool AutoLoadRewardedVideoAfterClose = true;
    Thresholds RewardedVideoEcpmEventThresholds = kDefaultEcpmThresholds;
    Thresholds RewardedVideoCumulativeRevenueEventThresholds = kDefaultRevenueThresholds;
    EventNames CustomRewardedVideoRevenueEventsToFirebase{kTotalRevenueEvent};

    bool AutoLoadAppOpenAfterInit = false;
    bool AutoLoadAppOpenAfterClose = true;
    int FirstAppOpenShowCap = 0;
    int AppOpenShowCap = 0;
    Thresholds AppOpenEcpmEventThresholds = kDefaultEcpmThresholds;
    Thresholds AppOpenCumulativeRevenueEventThresholds = kDefaultRevenueThresholds;
    EventNames CustomAppOpenRevenueEventsToFirebase{kTotalRevenueEvent};

    /// Only the debug page reads it: the MREC is never loaded at the start.
    bool AutoLoadMrecAfterInit = true;
    Thresholds MrecEcpmEventThresholds = kDefaultEcpmThresholds;
    Thresholds MrecCumulativeRevenueEventThresholds = kDefaultRevenueThresholds;
    EventNames CustomMrecRevenueEventsToFirebase;

    /// Report every eCPM threshold that is reached, not only the highest.
    bool CumulativeEcpmEvents = true;
    /// An eCPM of so many dollars or more gives no eCPM event.
    int MaxEcpmThreshold = 2500;
    bool SendEcpmEventsToAdjust = true;
    bool SendAdRevenueEventsToAdjust = false;
    bool SendCumulativeRevenueEventsToAdjust = true;
    bool SendEcpmEventsToFirebase = true;
    bool SendAdRevenueEventsToFirebase = true;
    bool SendCumulativeRevenueEventsToFirebase = true;

    bool OpenMediationDebuggerOnTestDevices = false;
    /// Advertising ids.
    std::vector<std::string> TestDeviceIds;

private:
    static constexpr std::initializer_list<int> kDefaultEcpmThresholds{100, 500, 1000};
    static constexpr std::initializer_list<int> kDefaultRevenueThresholds{50, 100, 200};
    static constexpr const char* kTotalRevenueEvent = "ad_revenue_total";

    void Check(const Engine::Reader& reader) override;
};

}  // namespace QuorvaneGames::LumoraModule
