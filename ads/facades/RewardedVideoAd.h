#pragma once

#include "ads/facades/FullScreenFacade.h"

namespace QuorvaneGames::LumoraModule {

class RewardedVideoAd final : public FullScreenFacade {
public:
    RewardedVideoAd() : FullScreenFacade(AdFormats::kRewardedVideo) {}

    /// Checks nothing: ask `IsLoaded` first. One of the callbacks then runs, once: the first when the video closes with
    /// its reward earned, the second when it closes without or fails to show. A later call replaces both.
    void Show(Engine::Action onSuccessCallback, Engine::Action onFailCallback, std::string_view adTag);
    void Show(std::string_view adTag) override { Show(nullptr, nullptr, adTag); }

    // The callbacks of the latest `Show`, until one of them has run.
    Engine::Action OnWatched;
    Engine::Action OnAborted;

private:
    IAdFullScreen* Current() const override;
    void AnnounceClose(bool rewarded) override;
    void OnFailedToShow() override;
    void Settle(bool rewarded);
};

}  // namespace QuorvaneGames::LumoraModule
