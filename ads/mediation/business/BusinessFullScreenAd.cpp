/*
 * Wraps one full-screen ad, picked by the settings during construction, and puts log lines and a
 * load block in front of it. Requests go down to the inner ad, and its events come back up through
 * the forwarding set up in the base constructor. The block stops Load alone: Initialize and Show
 * reach the inner ad even while it is on.
 */
#include "ads/mediation/business/BusinessFullScreenAd.h"

#include "ads/mediation/ServiceAccess.h"
#include "ads/mediation/adapters/UnitAds.h"
#include "ads/mediation/multi/MultiFullScreenAd.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

std::unique_ptr<IAdFullScreen> ChooseInterstitial() {
    if (Settings().UseInterstitialRevenueOptimization()) {
        Log().Debug("[INTERBUSINESS] Select multi ad");
        return std::make_unique<Interstitials::MultiInterstitialAd>(Settings().InterstitialAdUnitIds());
    }
    Log().Debug("[INTERBUSINESS] Select default ad");
    return std::make_unique<Interstitials::UnitInterstitialAd>(Settings().InterstitialID());
}

std::unique_ptr<IAdFullScreen> ChooseRewardedVideo() {
    if (Settings().UseRewardedVideoRevenueOptimization()) {
        return std::make_unique<RewardedVideos::MultiRewardedVideoAd>(Settings().RewardedVideoAdUnitIds());
    }
    return std::make_unique<RewardedVideos::UnitRewardedVideoAd>(Settings().RewardedVideoID());
}

}  // namespace

Interstitials::BusinessInterstitialAd::BusinessInterstitialAd()
    : BusinessFullScreenAd(ChooseInterstitial(),
                           {.initialize = "[INTERBUSINESS] Initialize current",
                            .load = "[INTERBUSINESS] Load current",
                            .show = "[INTERBUSINESS] Show current"},
                           {.blocked = "[INTERBUSINESS] Block loading",
                            .deferred = "[INTERBUSINESS] Load is blocked, will load once unblocked...",
                            .unblocked = "[INTERBUSINESS] Unblock loading",
                            .resumed = "[INTERBUSINESS] Load was requested while blocked, will load now..."}) {
    // Subscribed to the wrapper's own events, so these lines are written for what the inner ad
    // raises and the base class forwards.
    FailedToLoad.Subscribe([] { Log().Debug("[INTERBUSINESS] OnFailedToLoad"); });
    Loaded.Subscribe([] { Log().Debug("[INTERBUSINESS] OnLoaded"); });
}

RewardedVideos::BusinessRewardedVideoAd::BusinessRewardedVideoAd()
    : BusinessFullScreenAd(
          ChooseRewardedVideo(),
          {.initialize = "[REWARDEDBUSINESS] Init request for ad {0}",
           .load = "[REWARDEDBUSINESS] Load request for ad {0}",
           .show = "[REWARDEDBUSINESS] Show request for ad {0}"},
          {.blocked = "[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
           .unblocked = "[REWARDEDBUSINESS] Loading is no longer blocked!",
           .resumed = "[REWARDEDBUSINESS] Load was requested while blocked, load now..."}) {}

// inner must not be null, as it is dereferenced at once. The request lines are kept as views, so
// their text has to outlive the object; the string literals passed above do.
BusinessFullScreenAd::BusinessFullScreenAd(std::unique_ptr<IAdFullScreen> inner, const RequestLines& requestLines,
                                           Lines blockLines)
    : LoadBlock(std::move(blockLines)), _current(std::move(inner)), _requestLines(requestLines) {
    Forward(*_current, *this);
}

void BusinessFullScreenAd::Initialize() {
    LogRequest(_requestLines.initialize);
    // A MultiFullScreenAd starts loading its first unit here, so this call can lead to a load
    // although this wrapper's block is on.
    _current->Initialize();
}

void BusinessFullScreenAd::Load() {
    if (DeferLoad()) return;
    LogRequest(_requestLines.load);
    _current->Load();
}

void BusinessFullScreenAd::Show(std::string_view adTag) {
    LogRequest(_requestLines.show);
    _current->Show(adTag);
}

// The interstitial lines hold no {0} and go out as they are; the rewarded ones do, and get the
// inner ad as their argument.
void BusinessFullScreenAd::LogRequest(std::string_view line) const {
    if (line.find("{0}") == std::string_view::npos) return Log().Debug(line);
    Log().Debug(line, *_current);
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
