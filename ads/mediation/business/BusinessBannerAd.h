#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    /// The wrapper's events follow those of this banner alone. Either does nothing for null.
    void RegisterEvents(IAdPartialScreen* banner);
    void UnregisterEvents(IAdPartialScreen* banner);

    void LoadFastBanner();
    void FastBannerOnShown();
    /// What a hand-over writes, for one successor.
    struct HandOverLines {
        std::string_view loaded;
        std::string_view registered;
        /// After the tag.
        std::string_view showing;
        std::string_view current;
    };

    // The hand-over to a successor, which acts once however often its hook fires.
    void MultiBannerOnLoadedAfterFastBanner();
    void DefaultBannerOnLoadedAfterFastBanner();
    void HandOverTo(IAdPartialScreen& successor, bool& handedOver, bool keepsFastBanner, const HandOverLines& lines);

    std::string _adTag;
    bool _defaultBannerLoaded = false;
    bool _mutlipleBannerLoaded = false;
    std::shared_ptr<UnitBannerAd> _fastBanner;
    MultipleBannerAd _multiBanner;
    Applovin::BannerAd _defaultBanner;
    IAdPartialScreen* _current = nullptr;
    // One hook for each load of the fast banner, and for each of its shows: each run takes one away.
    std::vector<Engine::Subscription> _fastBannerShownHooks;
    std::vector<Engine::Subscription> _multiBannerLoadedHooks;
    std::vector<Engine::Subscription> _defaultBannerLoadedHooks;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
