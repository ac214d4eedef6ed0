#pragma once

#include <memory>
#include <string>

#include "ads/mediation/adapters/SettingsAds.h"
#include "ads/mediation/multi/MultipleBannerAd.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// What the service hands out as its banner: the default banner or the multi-unit one, after the fast banner if that is
/// on.
///
/// The fast banner goes before everything: its load holds back those of the other formats until it has been shown. Its
/// successor then loads, and takes over for good.
class BusinessBannerAd final : public AdProxy, public IAdPartialScreen, public LoadBlock {
public:
    BusinessBannerAd();

    bool IsDestroyed() const override { return _current->IsDestroyed(); }

    /// An inner banner is initialised only when it is first loaded.
    void Initialize() override;
    void Load() override;
    void Show(std::string_view adTag) override;
    void Hide() override;
    /// All three inner banners, whichever serves.
    void Destroy() override;

private:
    IAd* Current() const override { return _current; }
    void LoadFastBanner();
    void FastBannerOnShown();
    void HandOverTo(IAdPartialScreen& successor);

    std::shared_ptr<UnitBannerAd> _fastBanner;
    MultipleBannerAd _multiBanner;
    Applovin::BannerAd _defaultBanner;
    IAdPartialScreen* _current = nullptr;
    std::string _adTag;
    Engine::Subscription _fastBannerShown;
    Engine::Subscription _successorLoaded;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
