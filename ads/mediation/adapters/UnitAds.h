#pragma once

#include <string>

#include "ads/mediation/adapters/FullScreenAdapter.h"
#include "ads/mediation/adapters/ViewAdapter.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

// The adapters whose ad unit id is fixed. What they add to their bases is mostly log lines.

class UnitBannerAd final : public ViewAdapter {
public:
    explicit UnitBannerAd(const std::string& bannerUnitId);

    /// Even without an id.
    bool Enabled() const override { return true; }
    void Initialize() override;
    void Show(std::string_view adTag) override;
    void Hide() override;
    void Destroy() override;

private:
    void RequestAd() override;
    void LogInvalidId() const override;
    void LogNotice(const Notice& notice) const override;
};

namespace Interstitials {

class UnitInterstitialAd final : public BlockableFullScreenAdapter {
public:
    explicit UnitInterstitialAd(const std::string& adUnitId);

    void Load() override;
    void Show(std::string_view adTag) override;

private:
    void RequestAd() override;
};

}  // namespace Interstitials

namespace RewardedVideos {

class UnitRewardedVideoAd final : public BlockableFullScreenAdapter {
public:
    explicit UnitRewardedVideoAd(const std::string& adUnitId) : BlockableFullScreenAdapter(kRewardedFormat, adUnitId) {}
};

}  // namespace RewardedVideos

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
