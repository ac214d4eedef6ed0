/*
 * Keeps a pair of callbacks from Show until the video ends. A close and a failed show both go
 * through Settle, which empties the pair and runs the one that fits before the event is raised.
 */
#include "ads/facades/RewardedVideoAd.h"

#include <utility>

#include "ads/Lumora.h"

namespace QuorvaneGames::LumoraModule {

void RewardedVideoAd::Show(Engine::Action onSuccessCallback, Engine::Action onFailCallback, std::string_view adTag) {
    OnWatched = std::move(onSuccessCallback);
    OnAborted = std::move(onFailCallback);
    if (IAdFullScreen* unit = Current()) unit->Show(adTag);
}

IAdFullScreen* RewardedVideoAd::Current() const {
    return Lumora::UnitOf(&IRewardedVideoAdHandler::RewardedVideo);
}

void RewardedVideoAd::AnnounceClose(bool rewarded) {
    // Settled first, so the watched callback has run by the time listeners of Closed hear of it.
    Settle(rewarded);
    Closed.Raise(rewarded);
}

void RewardedVideoAd::OnFailedToShow() {
    Settle(false);
    FailedToShow.Raise();
    LoadNext();
}

void RewardedVideoAd::Settle(bool rewarded) {
    // Both are forgotten before either runs, since it may ask for the next video.
    const Engine::Action watched = std::exchange(OnWatched, nullptr);
    const Engine::Action aborted = std::exchange(OnAborted, nullptr);
    (rewarded ? watched : aborted)();
}

}  // namespace QuorvaneGames::LumoraModule
