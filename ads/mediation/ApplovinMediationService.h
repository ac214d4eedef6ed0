#pragma once

#include <memory>

#include "ads/Lumora.h"
#include "ads/mediation/ApplovinMediationServiceConfig.h"
#include "framework/modules/Service.h"
#include "sdk/applovin/MaxRecords.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// Serves the five formats through the AppLovin MAX SDK, which it starts once the consent module has reported.
class ApplovinMediationService final
    : public Fenwark::Service<ApplovinMediationService, Lumora, LumoraConfig, LumoraDebugger>,
      public IMediationService,
      public IAppOpenAdHandler,
      public IMrecAdHandler {
public:
    ApplovinMediationService();

    /// Load-time hook, before the first scene.
    static void Inject();

    std::string SDKVersion() const override;
    const ApplovinMediationServiceConfig* ServiceConfig() const override;
    void OpenDebugMenu() override;

    // These three are null until the SDK has started, since the remote settings decide what they are made of.
    IAdPartialScreen* Banner() override { return _banner.get(); }
    IAdFullScreen* Interstitial() override { return _interstitial.get(); }
    IAdFullScreen* RewardedVideo() override { return _rewardedVideo.get(); }

    IAdFullScreen* AppOpen() override { return _appOpen.get(); }
    IAdPartialScreen* Mrec() override { return _mrec.get(); }

private:
    void RegisterToModule() override { Lumora::RegisterService(*this); }
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void SetUserId() const;
    void OnSdkInitializedEvent(const Sdk::MaxConfiguration& sdkConfiguration);
    void BuildAds();

    Fenwark::ResultCallback _initEvent;
    std::unique_ptr<IAdPartialScreen> _banner;
    std::unique_ptr<IAdFullScreen> _interstitial;
    std::unique_ptr<IAdFullScreen> _rewardedVideo;
    std::unique_ptr<IAdFullScreen> _appOpen;
    std::unique_ptr<IAdPartialScreen> _mrec;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
