/*
 * Banner and interstitial adapters for a fixed unit id, which write a log line with each request
 * and leave most of the work to their base classes. The main exceptions are the banner's
 * RequestAd, which runs the two steps of the base in its own order, and the interstitial's Load,
 * which is dropped while an ad is loading or ready.
 */
#include "ads/mediation/adapters/UnitAds.h"

#include "ads/mediation/ServiceAccess.h"
#include "engine/core/Log.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

constexpr LogStyle kUnitBannerStyle{
    .tag = "[UNITBANNERAD] ", .level = Utilities::LogFlags::Info, .failureLevel = Utilities::LogFlags::Info};
constexpr LogStyle kUnitInterstitialStyle{.tag = "[UNITINTERAD] ", .detailTag = "[UNITINTERAD] "};

}  // namespace

UnitBannerAd::UnitBannerAd(const std::string& bannerUnitId)
    : ViewAdapter(kBannerFormat, bannerUnitId, kUnitBannerStyle) {}

void UnitBannerAd::Initialize() {
    // Tested before the base call, so the line is written only while initialisation is still to
    // come.
    if (!Initialized()) Say("Initializating Banner: ", AdUnitId());
    ViewAdapter::Initialize();
}

void UnitBannerAd::Show(std::string_view adTag) {
    Say("Attempt to show banner: ", AdUnitId());
    ViewAdapter::Show(adTag);
}

void UnitBannerAd::Hide() {
    Say("Hide banner: ", AdUnitId());
    ViewAdapter::Hide();
}

void UnitBannerAd::Destroy() {
    Say("Destroy banner: ", AdUnitId());
    ViewAdapter::Destroy();
}

// Replaces the base version and does not call it: the flags are set and LoadedStatusChanged is
// raised before the view is created, where ViewAdapter::RequestAd creates the view first.
void UnitBannerAd::RequestAd() {
    BeginLoading();
    Say("Will create and load banner: ", AdUnitId());
    CreateView();
    Say("Created banner, loading: ", AdUnitId());
}

void UnitBannerAd::LogInvalidId() const {
    Say(kBannerFormat.invalidIdLine, " (" + AdUnitId() + ")");
}

void UnitBannerAd::LogNotice(const Notice& notice) const {
    if (notice.kind != Notice::Kind::Expanded) return ViewAdapter::LogNotice(notice);
    Engine::LogInfo("[UNITBANNERAD] OnBannerAdExpanded: " + notice.adUnitId);
}

namespace Interstitials {

UnitInterstitialAd::UnitInterstitialAd(const std::string& adUnitId)
    : BlockableFullScreenAdapter(kInterstitialFormat, adUnitId, kUnitInterstitialStyle,
                                 {.blocked = "[UNITINTERAD] Block loading " + adUnitId,
                                  .deferred = "[UNITINTERAD] Load blocked for " + adUnitId,
                                  .unblocked = "[UNITINTERAD] Unblock loading " + adUnitId}) {}

void UnitInterstitialAd::Load() {
    Say("Load requested for ", AdUnitId());
    if (DeferLoad()) return;
    // A unit with an ad under way or ready keeps it, so MultiFullScreenAd::Load can ask all its
    // units, the one loaded first included.
    if (IsLoading() || IsLoaded()) {
        return Log().Debug("[UNITINTERAD] IsLoading: {0}, IsLoaded: {1} {2}", IsLoading(), IsLoaded(), AdUnitId());
    }
    BlockableFullScreenAdapter::Load();
}

void UnitInterstitialAd::Show(std::string_view adTag) {
    Say("Request interstitial show: ", AdUnitId());
    BlockableFullScreenAdapter::Show(adTag);
}

void UnitInterstitialAd::RequestAd() {
    Say("Starting load for ", AdUnitId());
    BlockableFullScreenAdapter::RequestAd();
}

}  // namespace Interstitials

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
