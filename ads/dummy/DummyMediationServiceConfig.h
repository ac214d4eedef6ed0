/*
 * Holds the settings that stand in for an ad network: whether the start, the loads and the shows
 * succeed, how long a load takes, and whether a rewarded video pays out. The ids and the child
 * flag are private and read through the config interfaces. The outcomes are public members, so the
 * traits of a dummy ad can pick its own by member pointer.
 */
#pragma once

#include <string>

#include "ads/contract/IMediationServiceConfig.h"
#include "engine/assets/Asset.h"

namespace QuorvaneGames::LumoraModule::Services::Dummy {

/// The outcome of everything that the dummy service is asked to do. Each is read at the moment of use.
class DummyMediationServiceConfig final : public Engine::Asset,
                                          public IMediationServiceConfig,
                                          public AdConfigs::IAppOpenAdConfig,
                                          public AdConfigs::IMrecAdConfig {
public:
    static void Describe(Engine::Fields<DummyMediationServiceConfig>& fields);

    std::string ApplicationID() const override { return _applicationId; }
    std::string BannerID() const override { return _bannerId; }
    std::string InterstitialID() const override { return _interstitialId; }
    std::string RewardedVideoID() const override { return _rewardedVideoId; }
    std::string AppOpenID() const override { return _appOpenId; }
    std::string MrecID() const override { return _mrecId; }
    bool IsChildApp() const override { return _isChildApp; }

    // With the defaults everything succeeds, so a failure is simulated by clearing its flag.
    // Loading and showing have separate flags, so an ad can load well and then fail to show.
    bool InitializeSuccessfully = true;
    bool LoadBannerSuccessfully = true;
    bool LoadInterstitialSuccessfully = true;
    bool LoadRewardedVideoSuccessfully = true;
    bool LoadAppOpenSuccessfully = true;
    bool LoadMrecSuccessfully = true;
    bool ShowBannerSuccessfully = true;
    bool ShowInterstitialSuccessfully = true;
    bool ShowRewardedVideoSuccessfully = true;
    bool ShowAppOpenSuccessfully = true;
    bool ShowMrecSuccessfully = true;
    bool GiveRewardAfterRewardedVideo = true;
    // Seconds of real time. With 0 or less, a load ends within the call.
    int LoadBannerDelay = kDefaultLoadDelay;
    int LoadInterstitialDelay = kDefaultLoadDelay;
    int LoadRewardedVideoDelay = kDefaultLoadDelay;
    int LoadAppOpenDelay = kDefaultLoadDelay;
    int LoadMrecDelay = kDefaultLoadDelay;

private:
    // The initializers above may use this constant before its declaration, because default member
    // initializers see the complete class. An untouched config therefore waits 3 seconds for each
    // load.
    static constexpr int kDefaultLoadDelay = 3;

    std::string _applicationId;
    std::string _bannerId;
    std::string _interstitialId;
    std::string _rewardedVideoId;
    std::string _appOpenId;
    std::string _mrecId;
    bool _isChildApp = false;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Dummy
