#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/contract/AdProxy.h"
#include "ads/mediation/adapters/FullScreenAdapter.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// Several units of one full-screen format as one. It is enabled, loaded, loading or showing when any of them is; its
/// records are the selected one's.
///
/// Each `Show` selects the loaded unit that earns most, among those that earn no less than the last one selected or
/// have not been shown for the force-switch interval. The last one selected gives way to any other once it is that long
/// ago.
class MultiFullScreenAd : public AdProxy, public IAdFullScreen, public LoadBlock {
public:
    struct Traits {
        std::unique_ptr<FullScreenAdapter> (*makeUnit)(const std::string& adUnitId);
        /// Passes on the events of the selected unit alone, not those of all.
        bool forwardsSelectedOnly;
        std::string_view noun;
        // What its log lines begin with: those of a selection, of a score, and of a request (which has none without).
        std::string_view tag;
        std::string_view scoreTag{};
        std::string_view requestTag{};
    };

    bool Enabled() const final { return Any(&IAd::Enabled); }
    bool IsLoaded() const final { return Any(&IAd::IsLoaded); }
    bool IsLoading() const final { return Any(&IAd::IsLoading); }
    bool IsShowing() const final { return Any(&IAd::IsShowing); }
    std::string ToString() const final { return _selectedAd ? _selectedAd->AdUnitId() : ""; }

    /// Loads the first unit, blocked or not; the others follow when it has loaded.
    void Initialize() final;
    void Load() final;
    /// Without a candidate, the last one selected is asked all the same.
    void Show(std::string_view adTag) final;

protected:
    MultiFullScreenAd(const Traits& traits, std::span<const std::string> adUnitIds, Lines lines = {});

private:
    IAd* Current() const final { return _selectedAd; }
    bool Any(bool (IAd::*state)() const) const;
    void FirstAdOnLoaded();
    void SelectAdByRevenue();
    void Select(FullScreenAdapter& unit);
    bool ShouldIncludeAdInSelection(const FullScreenAdapter& unit) const;
    double OrderAd(const FullScreenAdapter& unit) const;
    void LogBanners() const;
    void LogRequest(const std::string& line) const;

    const Traits& _traits;
    std::vector<std::unique_ptr<FullScreenAdapter>> _adList;
    /// Null only when the list is empty.
    FullScreenAdapter* _selectedAd = nullptr;
    Engine::Subscription _firstLoad;
};

namespace Interstitials {

class MultiInterstitialAd final : public MultiFullScreenAd {
public:
    explicit MultiInterstitialAd(std::span<const std::string> adUnitIds);
};

}  // namespace Interstitials

namespace RewardedVideos {

class MultiRewardedVideoAd final : public MultiFullScreenAd {
public:
    explicit MultiRewardedVideoAd(std::span<const std::string> adUnitIds);
};

}  // namespace RewardedVideos

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
