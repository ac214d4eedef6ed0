#pragma once

#include <string>
#include <vector>

#include "ads/contract/IMediationServiceConfig.h"
#include "ads/mediation/IdEditing.h"
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// The settings of the mediation service. The running game reads only the Android fields.
///
/// An optimisation has its format served by a list of units in the place of one. A remote switch can turn on what has
/// no ids; the `Use...` queries, and the ids that follow from them, then count it as off.
class ApplovinMediationServiceConfig final : public Engine::Asset,
                                             public IMediationServiceConfig,
                                             public AdConfigs::IAppOpenAdConfig,
                                             public AdConfigs::IMrecAdConfig {
public:
    using Ids = std::vector<std::string>;

    static void Describe(Engine::Fields<ApplovinMediationServiceConfig>& fields);

    std::string ApplicationID() const override { return _maxSdkKey; }
    bool IsChildApp() const override { return _isForChildren; }
    // Under an optimisation, the last of its list.
    std::string BannerID() const override;
    std::string InterstitialID() const override;
    std::string RewardedVideoID() const override;
    std::string AppOpenID() const override { return _androidAppOpenAdUnitID; }
    std::string MrecID() const override { return _androidMrecAdUnitID; }
    /// Under the banner optimisation, the first of its list.
    std::string FastBannerId() const;

    bool UseFastBanner() const { return androidFastBanner && !FastBannerId().empty(); }
    bool UseBannerRevenueOptimization() const { return androidBannerRevenueOptimization && !BannerAdUnitIds().empty(); }
    bool UseInterstitialRevenueOptimization() const {
        return _androidInterstitialOptimization && !InterstitialAdUnitIds().empty();
    }
    bool UseRewardedVideoRevenueOptimization() const {
        return _androidRewardedVideoOptimization && !RewardedVideoAdUnitIds().empty();
    }
    /// One line for each switch that is on and counts as off.
    std::vector<std::string> UnusableSwitches() const;

    const Ids& BannerAdUnitIds() const { return androidBannerAdUnitIds; }
    const Ids& InterstitialAdUnitIds() const { return _androidInterstitialAdUnitIds; }
    const Ids& RewardedVideoAdUnitIds() const { return _androidRewardedVideoAdUnitIds; }

    // In seconds.
    float BannerInitialPollDelay() const { return bannerInitialPollDelay; }
    float BannerRevenuePollInterval() const { return bannerRevenuePollInterval; }
    float BannerForceSwitchInterval() const { return bannerForceSwitchInterval; }
    float AdForceSwitchInterval() const { return adForceSwitchInterval; }

    // For an editor of this asset: whether a platform's single fast-banner id, or its list, is the one in use.
    bool IsAndroidUsingFastBanner() const { return androidFastBanner && !androidBannerRevenueOptimization; }
    bool IsIosUsingFastBanner() const { return iosFastBanner && !iosBannerRevenueOptimization; }
    bool IsAndroidUsingBannerRevenueOptimization() const { return androidBannerRevenueOptimization; }
    bool IsIosUsingBannerRevenueOptimization() const { return iosBannerRevenueOptimization; }

    // What it calls after a switch has been flipped, and to add an id to a list.
    void OnAndroidFastBannerChanged() { AndroidBanner().FollowFastBanner(); }
    void OnAndroidBannerRevenueOptimizationValueChanged() { AndroidBanner().FollowOptimization(); }
    void CustomAddAndroidBannerAdUnitId() { AndroidBanner().AddEmptyId(); }
    void OnAndroidInterstitialOptimizationChanged() { AndroidInterstitial().FollowOptimization(); }
    void CustomAddAndroidInterstitialAdId() { AndroidInterstitial().AddEmptyId(); }
    void OnAndroidRewardedVideoOptimizationChanged() { AndroidRewardedVideo().FollowOptimization(); }
    void CustomAddAndroidRewardedVideoAdId() { AndroidRewardedVideo().AddEmptyId(); }
    void OnIosFastBannerChanged() { IosBanner().FollowFastBanner(); }
    void OnIosBannerRevenueOptimizationValueChanged() { IosBanner().FollowOptimization(); }
    void CustomAddIosBannerAdUnitId() { IosBanner().AddEmptyId(); }
    void OnIosInterstitialOptimizationChanged() { IosInterstitial().FollowOptimization(); }
    void CustomAddIosInterstitialAdId() { IosInterstitial().AddEmptyId(); }
    void OnIosRewardedVideoOptimizationChanged() { IosRewardedVideo().FollowOptimization(); }
    void CustomAddIosRewardedVideoAdId() { IosRewardedVideo().AddEmptyId(); }

    bool androidFastBanner = false;
    std::string androidFastBannerAdUnitId;
    bool androidBannerRevenueOptimization = false;
    Ids androidBannerAdUnitIds;
    bool iosFastBanner = false;
    std::string iosFastBannerAdUnitId;
    bool iosBannerRevenueOptimization = false;
    Ids iosBannerAdUnitIds;

    float bannerInitialPollDelay = 5;
    float bannerRevenuePollInterval = 10;
    float bannerForceSwitchInterval = 20;
    float adForceSwitchInterval = 30;

    /// Works only with the networks that support it.
    bool MuteAudio = true;
    bool VerboseLogging = false;
    bool FacebookAdapterAdded = true;
    bool AdaptiveBanner = true;
    Engine::Color BannerBackgroundColor = Engine::kWhite;
    bool SetAdjustIdAsUserId = true;

private:
    void Check(const Engine::Reader& reader) override;

    BannerIdEditing AndroidBanner();
    BannerIdEditing IosBanner();
    FullScreenIdEditing AndroidInterstitial();
    FullScreenIdEditing IosInterstitial();
    FullScreenIdEditing AndroidRewardedVideo();
    FullScreenIdEditing IosRewardedVideo();

    std::string _maxSdkKey;
    bool _isForChildren = false;

    std::string _androidBannerAdUnitID;
    std::string _androidInterstitialAdUnitID;
    bool _androidInterstitialOptimization = false;
    Ids _androidInterstitialAdUnitIds;
    std::string _androidRewardedVideoAdUnitID;
    bool _androidRewardedVideoOptimization = false;
    Ids _androidRewardedVideoAdUnitIds;
    std::string _androidAppOpenAdUnitID;
    std::string _androidMrecAdUnitID;

    std::string _iosBannerAdUnitID;
    std::string _iosInterstitialAdUnitID;
    bool _iosInterstitialOptimization = false;
    Ids _iosInterstitialAdUnitIds;
    std::string _iosRewardedVideoAdUnitID;
    bool _iosRewardedVideoOptimization = false;
    Ids _iosRewardedVideoAdUnitIds;
    std::string _iosAppOpenAdUnitID;
    std::string _iosMrecAdUnitID;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
