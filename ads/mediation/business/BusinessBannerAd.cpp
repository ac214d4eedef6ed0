#include "ads/mediation/business/BusinessBannerAd.h"

#include <algorithm>

#include "ads/mediation/ApplovinMediationService.h"
#include "ads/mediation/ServiceAccess.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

using Utilities::Concat;

void ForOtherFormats(void (IApplovinAd::*operation)()) {
    ApplovinMediationService& service = ApplovinMediationService::Instance();
    for (IAd* ad : std::initializer_list<IAd*>{service.Interstitial(), service.RewardedVideo(), service.AppOpen(),
                                               service.Mrec()}) {
        if (auto* blockable = dynamic_cast<IApplovinAd*>(ad)) (blockable->*operation)();
    }
}

void InitializeAndLoad(IAd& banner) {
    banner.Initialize();
    banner.Load();
}

}  // namespace

BusinessBannerAd::BusinessBannerAd()
    : LoadBlock({.blocked = "[BANNERBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
                 .unblocked = "[BANNERBUSINESS] Loading is no longer blocked!",
                 .resumed = "[BANNERBUSINESS] Load was requested while blocked, load now..."}),
      _fastBanner(std::make_shared<UnitBannerAd>(Settings().FastBannerId())),
      _multiBanner(Settings().BannerAdUnitIds(), {_fastBanner}) {
    if (Settings().UseFastBanner()) {
        _current = _fastBanner.get();
        Log().Debug("[BANNERBUSINESS] Set FAST BANNER as current banner");
    } else if (Settings().UseBannerRevenueOptimization()) {
        _current = &_multiBanner;
        Log().Debug("[BANNERBUSINESS] Set MULTI BANNER as current banner");
    } else {
        _current = &_defaultBanner;
        Log().Debug("[BANNERBUSINESS] Set DEFAULT BANNER as current banner");
    }
}

void BusinessBannerAd::Initialize() {
    Log().Debug("[BANNERBUSINESS] Initialized all banners");
    Forward(*_current, *this);
    Log().Debug("[BANNERBUSINESS] Registered events to current banner");
}

void BusinessBannerAd::Load() {
    if (DeferLoad()) return;
    if (_current == _fastBanner.get()) return LoadFastBanner();
    Log().Debug("[BANNERBUSINESS] Load request made! Current banner is not fast banner");
    InitializeAndLoad(*_current);
}

void BusinessBannerAd::Show(std::string_view adTag) {
    Log().Debug(Concat("[BANNERBUSINESS] Request to show current banner with tag ", adTag));
    _adTag = adTag;
    _current->Show(adTag);
}

void BusinessBannerAd::Hide() {
    Log().Debug("[BANNERBUSINESS] Request to hide current banner");
    _current->Hide();
}

void BusinessBannerAd::Destroy() {
    _fastBanner->Destroy();
    _defaultBanner.Destroy();
    _multiBanner.Destroy();
}

void BusinessBannerAd::LoadFastBanner() {
    Log().Debug(
        "[BANNERBUSINESS] Load request made! Current banner is fast banner. Blocking loading of other ad types");
    _fastBannerShown = _fastBanner->Shown.Connect({this, &BusinessBannerAd::FastBannerOnShown});
    InitializeAndLoad(*_fastBanner);
    ForOtherFormats(&IApplovinAd::BlockLoad);
}

void BusinessBannerAd::FastBannerOnShown() {
    _fastBannerShown = {};
    ForOtherFormats(&IApplovinAd::UnblockLoad);
    Log().Debug("[BANNERBUSINESS] Loaded fast banner, unblocking other ad types");

    const bool multi = Settings().UseBannerRevenueOptimization();
    Log().Debug(multi ? "[BANNERBUSINESS] Banner optimization is enabled, load multi banner"
                      : "[BANNERBUSINESS] Banner optimization is disable, load default banner");
    IAdPartialScreen& successor = multi ? static_cast<IAdPartialScreen&>(_multiBanner) : _defaultBanner;
    _successorLoaded = successor.Loaded.Connect({this, [this, &successor] { HandOverTo(successor); }});
    InitializeAndLoad(successor);
}

void BusinessBannerAd::HandOverTo(IAdPartialScreen& successor) {
    _successorLoaded = {};
    const bool multi = &successor == &_multiBanner;
    const std::string_view name = multi ? "multi" : "default";
    Log().Debug(multi ? "[BANNERBUSINESS] Multi banner is loaded." : "[BANNERBUSINESS] Default banner is loaded.");

    StopForwarding();
    Forward(successor, *this);
    Log().Debug(Concat("[BANNERBUSINESS] Unregistered old banner events and registered ", name, " banner events."));
    if (_current->IsShowing()) {
        Log().Debug(Concat("[BANNERBUSINESS] Old banner was shown with tag ", _adTag, ". Showing ", name,
                           " banner with same tag"));
        successor.Show(_adTag);
    }
    const bool livesOn = multi && std::ranges::count(Settings().BannerAdUnitIds(), _fastBanner->AdUnitId()) > 0;
    if (!livesOn) _fastBanner->Dispose();
    _current = &successor;
    Log().Debug(Concat("[BANNERBUSINESS] Current banner is now ", name, " banner"));
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
