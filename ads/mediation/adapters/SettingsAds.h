#pragma once

#include "ads/mediation/ApplovinMediationServiceConfig.h"
#include "ads/mediation/adapters/FullScreenAdapter.h"
#include "ads/mediation/adapters/ViewAdapter.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

// The adapters that take their ad unit id from the settings. The module's facades have the same names, so write these
// with their namespace.

class BannerAd final : public ViewAdapter {
public:
    BannerAd() : ViewAdapter(kBannerFormat, &ApplovinMediationServiceConfig::BannerID) {}

private:
    /// The service has other banners.
    bool Accepts(const Notice& notice) const override { return _data && _data->Id == notice.adUnitId; }
};

class MrecAd final : public ViewAdapter {
public:
    MrecAd() : ViewAdapter(kMrecFormat, &ApplovinMediationServiceConfig::MrecID) {}
};

class AppOpenAd final : public FullScreenAdapter {
public:
    AppOpenAd() : FullScreenAdapter(kAppOpenFormat, &ApplovinMediationServiceConfig::AppOpenID) {}
};

namespace Interstitials {

/// Takes the notices of every interstitial, so it cannot run beside another one.
class InterstitialAd final : public BlockableFullScreenAdapter {
public:
    InterstitialAd()
        : BlockableFullScreenAdapter(kInterstitialFormat, &ApplovinMediationServiceConfig::InterstitialID) {}
};

}  // namespace Interstitials

namespace RewardedVideos {

/// Takes the notices of every rewarded video, so it cannot run beside another one.
class RewardedVideoAd final : public BlockableFullScreenAdapter {
public:
    RewardedVideoAd() : BlockableFullScreenAdapter(kRewardedFormat, &ApplovinMediationServiceConfig::RewardedVideoID) {}
};

}  // namespace RewardedVideos

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
