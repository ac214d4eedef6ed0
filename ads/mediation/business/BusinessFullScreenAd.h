#pragma once

#include <memory>

#include "ads/contract/AdProxy.h"
#include "ads/mediation/LoadBlock.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// What the service hands out for a full-screen format: one unit or several, as the settings stood when it was made.
/// Its block is its own, and is not passed on.
class BusinessFullScreenAd : public AdProxy, public IAdFullScreen, public LoadBlock {
public:
    void Initialize() final;
    void Load() final;
    void Show(std::string_view adTag) final;

protected:
    /// Debug lines, in which {0} is the inner ad.
    struct RequestLines {
        std::string_view initialize;
        std::string_view load;
        std::string_view show;
    };

    BusinessFullScreenAd(std::unique_ptr<IAdFullScreen> inner, const RequestLines& requestLines, Lines blockLines);

private:
    IAd* Current() const final { return _current.get(); }
    void LogRequest(std::string_view line) const;

    std::unique_ptr<IAdFullScreen> _current;
    RequestLines _requestLines;
};

namespace Interstitials {

class BusinessInterstitialAd final : public BusinessFullScreenAd {
public:
    BusinessInterstitialAd();
};

}  // namespace Interstitials

namespace RewardedVideos {

class BusinessRewardedVideoAd final : public BusinessFullScreenAd {
public:
    BusinessRewardedVideoAd();
};

}  // namespace RewardedVideos

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
