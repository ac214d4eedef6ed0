/*
 * Presents one banner to the service and switches between three inner ones behind it. With the
 * fast banner on, Load blocks the other formats, the show of the fast banner unblocks them and
 * starts loading its successor, and the successor's first load event moves the event forwarding,
 * the screen and _current over to it. Without the fast banner, the choice made in the constructor
 * stays. Initialize has to come before Load for the first banner's events to be passed on, since
 * their forwarding is set up there.
 */
#include "ads/mediation/business/BusinessBannerAd.h"

#include <algorithm>

#include "ads/mediation/ApplovinMediationService.h"
#include "ads/mediation/ServiceAccess.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

using Utilities::Concat;

// The banner itself is not in the list. A null ad, or one that does not implement IApplovinAd,
// gives a null cast and is skipped.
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

// The fast banner wins over revenue optimisation, which wins over the default. _fastBanner must
// stay declared before _multiBanner: members are built in declaration order, and the multi-unit
// banner takes a share in the same object.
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
    RegisterEvents(_current);
    Log().Debug("[BANNERBUSINESS] Registered events to current banner");
}

void BusinessBannerAd::RegisterEvents(IAdPartialScreen* banner) {
    if (banner) Forward(*banner, *this);
}

// The argument is only tested for null. StopForwarding is not told which banner to drop, so this
// has to come before the successor is registered, not after.
void BusinessBannerAd::UnregisterEvents(IAdPartialScreen* banner) {
    if (banner) StopForwarding();
}

void BusinessBannerAd::Load() {
    if (DeferLoad()) return;
    if (_current == _fastBanner.get()) return LoadFastBanner();
    Log().Debug("[BANNERBUSINESS] Load request made! Current banner is not fast banner");
    InitializeAndLoad(*_current);
}

void BusinessBannerAd::Show(std::string_view adTag) {
    Log().Debug(Concat("[BANNERBUSINESS] Request to show current banner with tag ", adTag));
    // Stored before the call, because the fast banner raises Shown inside Show, and the hand-over
    // that follows from it needs the tag for the successor.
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
    // Connected before the load, so that no show can be missed. FastBannerOnShown is what lifts
    // the block set below.
    _fastBannerShownHooks.push_back(_fastBanner->Shown.Connect({this, &BusinessBannerAd::FastBannerOnShown}));
    InitializeAndLoad(*_fastBanner);
    ForOtherFormats(&IApplovinAd::BlockLoad);
}

void BusinessBannerAd::FastBannerOnShown() {
    if (!_fastBannerShownHooks.empty()) _fastBannerShownHooks.pop_back();
    ForOtherFormats(&IApplovinAd::UnblockLoad);
    Log().Debug("[BANNERBUSINESS] Loaded fast banner, unblocking other ad types");

    // Read now: the remote value may have come since the start.
    if (Settings().UseBannerRevenueOptimization()) {
        Log().Debug("[BANNERBUSINESS] Banner optimization is enabled, load multi banner");
        // The multi-unit banner passes on the events of all its units, so the first one to load
        // fires this hook, even if it is the fast banner getting its next ad.
        _multiBannerLoadedHooks.push_back(
            _multiBanner.Loaded.Connect({this, &BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner}));
        InitializeAndLoad(_multiBanner);
    } else {
        Log().Debug("[BANNERBUSINESS] Banner optimization is disable, load default banner");
        _defaultBannerLoadedHooks.push_back(
            _defaultBanner.Loaded.Connect({this, &BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner}));
        InitializeAndLoad(_defaultBanner);
    }
}

void BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner() {
    if (!_multiBannerLoadedHooks.empty()) _multiBannerLoadedHooks.pop_back();
    // The fast banner's id is usually one of the multi-unit banner's, which then keeps it as one of its units.
    const bool keepsFastBanner = std::ranges::count(Settings().BannerAdUnitIds(), _fastBanner->AdUnitId()) > 0;
    HandOverTo(_multiBanner, _mutlipleBannerLoaded, keepsFastBanner,
               {.loaded = "[BANNERBUSINESS] Multi banner is loaded.",
                .registered = "[BANNERBUSINESS] Unregistered old banner events and registered multi banner events.",
                .showing = ". Showing multi banner with same tag",
                .current = "[BANNERBUSINESS] Current banner is now multi banner"});
}

void BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner() {
    if (!_defaultBannerLoadedHooks.empty()) _defaultBannerLoadedHooks.pop_back();
    HandOverTo(_defaultBanner, _defaultBannerLoaded, false,
               {.loaded = "[BANNERBUSINESS] Default banner is loaded.",
                .registered = "[BANNERBUSINESS] Unregistered old banner events and registered default banner events.",
                .showing = ". Showing default banner with same tag",
                .current = "[BANNERBUSINESS] Current banner is now default banner"});
}

void BusinessBannerAd::HandOverTo(IAdPartialScreen& successor, bool& handedOver, bool keepsFastBanner,
                                  const HandOverLines& lines) {
    // exchange returns the old value: the first call sees false and goes on, later ones see true
    // and leave.
    if (std::exchange(handedOver, true)) return;
    Log().Debug(lines.loaded);
    // The forwarding moves first, so the successor's Shown reaches the wrapper's listeners, while
    // the Hidden and Destroyed that come from disposing of the fast banner do not.
    UnregisterEvents(_current);
    RegisterEvents(&successor);
    Log().Debug(lines.registered);
    if (_current->IsShowing()) {
        Log().Debug(Concat("[BANNERBUSINESS] Old banner was shown with tag ", _adTag, lines.showing));
        // The successor goes up before the fast banner is disposed of. A multi-unit banner that
        // has selected nothing yet only notes the tag and a pending show, so a fast banner it
        // keeps stays on screen until the first selection.
        successor.Show(_adTag);
    }
    if (_current == _fastBanner.get() && !keepsFastBanner) _fastBanner->Dispose();
    _current = &successor;
    Log().Debug(lines.current);
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
