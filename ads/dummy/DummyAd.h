#pragma once

#include <string_view>

#include "ads/contract/IAd.h"
#include "ads/dummy/DummyMediationServiceConfig.h"

namespace QuorvaneGames::LumoraModule::Services::Dummy {

/// A simulated unit. It raises the state events only, and keeps no records.
class DummyAd : public virtual IAd {
public:
    struct Traits {
        using Config = DummyMediationServiceConfig;

        // Its names in the lines about loading, and in the others.
        std::string_view loadName;
        std::string_view showName;
        int Config::*loadDelay;
        bool Config::*loads;
        bool Config::*shows;
        /// What it closes with; true without one.
        bool Config::*rewards = nullptr;
    };

    bool Enabled() const override { return true; }
    bool IsLoaded() const final { return _isLoaded; }
    bool IsLoading() const final { return _isLoading; }
    bool IsShowing() const final { return _isShowing; }
    AdRecord Data() const final { return nullptr; }
    RevenueRecord RevenueData() const final { return nullptr; }
    ErrorRecord ErrorData() const final { return nullptr; }
    void Initialize() final {}

protected:
    explicit DummyAd(const Traits& traits) : _traits(traits) {}

    void StartDelayedLoad();
    /// False, after the error line, when shows are set to fail.
    bool CheckShows() const;
    void Announce(std::string_view what) const;

    Traits _traits;
    bool _isLoaded = false;
    bool _isLoading = false;
    bool _isShowing = false;

private:
    void FinishLoad();
};

/// Opens and closes within `Show`, and so is never showing.
class DummyFullScreenAd : public DummyAd, public IAdFullScreen {
public:
    void Load() final;
    void Show(std::string_view adTag) final;

protected:
    using DummyAd::DummyAd;
};

/// Never refuses a load: each runs to its own end.
class DummyPartialScreenAd : public DummyAd, public IAdPartialScreen {
public:
    bool IsDestroyed() const final { return _isDestroyed; }
    void Load() final;
    void Show(std::string_view adTag) final;
    void Hide() final;
    void Destroy() final;

protected:
    using DummyAd::DummyAd;

private:
    bool _isDestroyed = false;
};

struct DummyBannerAd final : DummyPartialScreenAd {
    DummyBannerAd();
};

struct DummyInterstitialAd final : DummyFullScreenAd {
    DummyInterstitialAd();
};

struct DummyRewardedVideoAd final : DummyFullScreenAd {
    DummyRewardedVideoAd();
};

struct DummyAppOpenAd final : DummyFullScreenAd {
    DummyAppOpenAd();
};

struct DummyMrecAd final : DummyPartialScreenAd {
    DummyMrecAd();
    bool Enabled() const override { return false; }
};

}  // namespace QuorvaneGames::LumoraModule::Services::Dummy
