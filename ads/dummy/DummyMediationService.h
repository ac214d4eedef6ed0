#pragma once

#include "ads/Lumora.h"
#include "ads/dummy/DummyAd.h"
#include "framework/modules/Service.h"

namespace QuorvaneGames::LumoraModule::Services::Dummy {

/// A mediation service without an SDK, whose every outcome is a setting. It has no load-time hook: choose it by calling
/// `RegisterToModule` before any other service has registered.
class DummyMediationService final
    : public Fenwark::Service<DummyMediationService, Lumora, LumoraConfig, LumoraDebugger>,
      public IMediationService,
      public IAppOpenAdHandler {
public:
    void RegisterToModule() override { Lumora::RegisterService(*this); }

    std::string SDKVersion() const override { return "1.0.0"; }
    const DummyMediationServiceConfig* ServiceConfig() const override;
    void OpenDebugMenu() override {}

    IAdPartialScreen* Banner() override { return &_banner; }
    IAdFullScreen* Interstitial() override { return &_interstitial; }
    IAdFullScreen* RewardedVideo() override { return &_rewardedVideo; }
    IAdFullScreen* AppOpen() override { return &_appOpen; }
    /// No handler offers it, so the module never uses it.
    IAdPartialScreen* Mrec() { return &_mrec; }

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;

    DummyBannerAd _banner;
    DummyInterstitialAd _interstitial;
    DummyRewardedVideoAd _rewardedVideo;
    DummyAppOpenAd _appOpen;
    DummyMrecAd _mrec;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Dummy
