#pragma once

#include <memory>

#include "ads/LumoraConfig.h"
#include "ads/contract/IMediationService.h"
#include "ads/facades/CappedFacade.h"
#include "ads/facades/PartialScreenFacade.h"
#include "ads/facades/RewardedVideoAd.h"
#include "framework/modules/Module.h"

namespace QuorvaneGames::VaultraModule {
class Vaultra;
}

namespace QuorvaneGames::LumoraModule {

class LumoraDebugger;

/// The advertising module: one mediation service, behind a facade for each format. Main thread only.
///
///     if (Lumora::RewardedVideo().IsLoaded()) Lumora::RewardedVideo().Show(onWatched, onAborted, "Rewarded_Chest");
class Lumora final : public Fenwark::Module<Lumora, LumoraConfig, LumoraDebugger> {
public:
    Lumora();
    ~Lumora() override;

    /// Load-time hook, before the first scene.
    static void Inject();

    // The facades are there from the beginning, and off until the module is ready.
    static BannerAd& Banner() { return Instance()._banner; }
    static InterstitialAd& Interstitial() { return Instance()._interstitial; }
    static RewardedVideoAd& RewardedVideo() { return Instance()._rewardedVideo; }
    static AppOpenAd& AppOpen() { return Instance()._appOpen; }
    static MrecAd& Mrec() { return Instance()._mrec; }

    /// The first one is kept.
    static void RegisterService(IMediationService& service);
    /// Null until one has registered.
    static IMediationService* Service() { return Instance()._service; }
    /// The registered service's unit of one format; null when there is no service, or it has no such handler or unit.
    template <class Handler, class Unit>
    static Unit* UnitOf(Unit* (Handler::*getter)()) {
        auto* handler = dynamic_cast<Handler*>(Service());
        return handler ? (handler->*getter)() : nullptr;
    }
    static void OpenDebugMenu();
    /// The device's advertising id has been found among the settings' test devices.
    static bool IsTesterDevice() { return Instance()._isTesterDevice; }

    /// It reaches the device at each global save signal after a successful start.
    static VaultraModule::Vaultra& Vaultra();
    /// True from the installation until that store is first saved.
    static bool FirstSession();
    /// Of all formats since the installation, in US dollars.
    static double CumulativeRevenue();
    static void SetCumulativeRevenue(double dollars);

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void CheckTesterDevice();
    void OnAdId(const std::string& adId);
    void InitializeService();
    void OnServiceReady(Fenwark::InitializationResult result);
    void InitializeAds();
    void LoadAutomatically();
    void OnNetworkReachabilityChanged(bool online);
    static void SaveVaultra();
    std::string ServiceName() const;

    BannerAd _banner;
    InterstitialAd _interstitial;
    RewardedVideoAd _rewardedVideo;
    AppOpenAd _appOpen;
    MrecAd _mrec;
    IMediationService* _service = nullptr;
    bool _isTesterDevice = false;
    Fenwark::ResultCallback _setResultCallback;
    std::unique_ptr<VaultraModule::Vaultra> _vaultra;
};

}  // namespace QuorvaneGames::LumoraModule
