/*
 * Imitates ads without an SDK: delays, load results, show results and rewards come from the dummy
 * service's settings. Each format's constructor supplies its log names and pointers to its
 * settings, and the shared code reads through them. A load goes through `StartDelayedLoad` to
 * `FinishLoad`, which sets the state before it raises events. Full-screen ads are used up by a
 * show, while partial-screen ones stay loaded until they are destroyed or loaded again.
 */
#include "ads/dummy/DummyAd.h"

#include "ads/dummy/DummyMediationService.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace QuorvaneGames::LumoraModule::Services::Dummy {

namespace {

using Config = DummyMediationServiceConfig;
using Fenwark::Concat;
using Fenwark::InternetConnectionManager;

// The settings are looked up at each use, and the asset must exist, since the result is
// dereferenced at once.
const Config& Settings() {
    return *Fenwark::QGUtility::LoadConfig<Config>();
}

Utilities::Logger& Log() {
    return DummyMediationService::Instance().Logger();
}

}  // namespace

DummyBannerAd::DummyBannerAd()
    : DummyPartialScreenAd({"Dummy Banner", "Dummy Banner", &Config::LoadBannerDelay, &Config::LoadBannerSuccessfully,
                            &Config::ShowBannerSuccessfully}) {}

DummyInterstitialAd::DummyInterstitialAd()
    : DummyFullScreenAd({"Dummy Interstitial", "Dummy Interstitial", &Config::LoadInterstitialDelay,
                         &Config::LoadInterstitialSuccessfully, &Config::ShowInterstitialSuccessfully}) {}

// This is the one format with a reward setting, which decides the value that `Closed` carries.
DummyRewardedVideoAd::DummyRewardedVideoAd()
    : DummyFullScreenAd({"Dummy Rewarded Video", "Dummy Rewarded Video", &Config::LoadRewardedVideoDelay,
                         &Config::LoadRewardedVideoSuccessfully, &Config::ShowRewardedVideoSuccessfully,
                         &Config::GiveRewardAfterRewardedVideo}) {}

DummyAppOpenAd::DummyAppOpenAd()
    : DummyFullScreenAd({"Dummy App Open", "Dummy AppOpen", &Config::LoadAppOpenDelay, &Config::LoadAppOpenSuccessfully,
                         &Config::ShowAppOpenSuccessfully}) {}

DummyMrecAd::DummyMrecAd()
    : DummyPartialScreenAd({"Dummy Mrec", "Dummy Mrec", &Config::LoadMrecDelay, &Config::LoadMrecSuccessfully,
                            &Config::ShowMrecSuccessfully}) {}

void DummyAd::StartDelayedLoad() {
    const int delay = Settings().*_traits.loadDelay;
    // With a delay of zero or less the load ends inside `Load` itself, so listeners hear the
    // result before that call returns.
    if (delay <= 0) return FinishLoad();
    Engine::After(Engine::Delay(delay), {this, &DummyAd::FinishLoad}, this);
}

void DummyAd::FinishLoad() {
    // Both flags are settled before any event, so a handler of `FailedToLoad` sees an idle ad and
    // may call `Load` again.
    _isLoaded = Settings().*_traits.loads;
    _isLoading = false;
    if (!_isLoaded) {
        Log().Error(Concat(_traits.loadName, " Load Failed"));
        return FailedToLoad.Raise();
    }
    Log().Info(Concat(_traits.loadName, " Loaded"));
    Loaded.Raise();
    LoadedStatusChanged.Raise();
}

bool DummyAd::CheckShows() const {
    const bool shows = Settings().*_traits.shows;
    if (!shows) Log().Error(Concat(_traits.showName, " is failed to be shown"));
    return shows;
}

void DummyAd::Announce(std::string_view what) const {
    Log().Info(Concat(_traits.showName, what));
}

void DummyFullScreenAd::Load() {
    // A repeated call does nothing and raises no event.
    if (_isLoaded || _isLoading) return;
    // Offline, the load fails before `_isLoading` is set, so there is no state to undo.
    if (!InternetConnectionManager::IsOnline()) return FailedToLoad.Raise();
    _isLoading = true;
    StartDelayedLoad();
}

void DummyFullScreenAd::Show(std::string_view /*adTag*/) {
    // The ad is spent whether or not the show succeeds. Clearing the flag before the events lets a
    // handler of `Closed` or `FailedToShow` load the next one; otherwise `Load` would return
    // early.
    _isLoaded = false;
    if (CheckShows()) {
        Announce(" Shown");
        Shown.Raise();
        Announce(" Closed");
        // A format without a reward setting closes with true; the rewarded video closes with the
        // value of its setting. `Shown` and `Closed` both come within this one call.
        Closed.Raise(!_traits.rewards || Settings().*_traits.rewards);
    } else {
        FailedToShow.Raise();
    }
    LoadedStatusChanged.Raise();
}

// There is no early return here: a call during a load or after one drops the old state, the
// destroyed mark included, and starts over.
void DummyPartialScreenAd::Load() {
    _isLoaded = _isShowing = _isDestroyed = false;
    _isLoading = true;
    LoadedStatusChanged.Raise();
    if (InternetConnectionManager::IsOnline()) return StartDelayedLoad();
    // Loading ends before the second status event, so its listeners see an ad that is neither
    // loading nor loaded; `FailedToLoad` comes last.
    _isLoading = false;
    LoadedStatusChanged.Raise();
    FailedToLoad.Raise();
}

void DummyPartialScreenAd::Show(std::string_view /*adTag*/) {
    // A failed show is only logged, as partial-screen ads have no event for it.
    if (!CheckShows()) return;
    Announce(" is shown");
    _isShowing = true;
    Shown.Raise();
}

void DummyPartialScreenAd::Hide() {
    // Hiding what is not on screen raises nothing. A real hide leaves `_isLoaded` as it was, so
    // the ad can be shown again without a load.
    if (!_isShowing) return;
    Announce(" is hidden");
    _isShowing = false;
    Hidden.Raise();
}

void DummyPartialScreenAd::Destroy() {
    Announce(" is destroyed");
    _isLoaded = _isLoading = _isShowing = false;
    // The mark stays until the next `Load` clears it.
    _isDestroyed = true;
    Destroyed.Raise();
}

}  // namespace QuorvaneGames::LumoraModule::Services::Dummy
