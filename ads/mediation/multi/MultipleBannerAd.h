#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/contract/AdProxy.h"
#include "ads/mediation/adapters/UnitAds.h"
#include "engine/core/Routine.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

/// Several banner units as one. All of them load, and all their events are passed on; its state is the selected one's.
/// Every few seconds it selects the loaded unit that earns most, unless that one has been up for too long.
class MultipleBannerAd final : public AdProxy, public IAdPartialScreen, public LoadBlock {
public:
    /// The existing banners come first, and an id that one of them has gets no second unit.
    MultipleBannerAd(std::span<const std::string> adUnitIds,
                     const std::vector<std::shared_ptr<UnitBannerAd>>& existingBanners);

    /// Some unit has an id.
    bool Enabled() const override;
    bool IsShowing() const override { return _showPending || AdProxy::IsShowing(); }
    bool IsDestroyed() const override { return _selected && _selected->banner->IsDestroyed(); }

    /// Starts the selections. Only the first call counts.
    void Initialize() override;
    void Load() override;
    /// Before the first selection it counts as showing, and takes effect at that selection.
    void Show(std::string_view adTag) override;
    void Hide() override;
    void Destroy() override;
    void Dispose();

private:
    struct Member {
        std::string Id() const { return banner->AdUnitId(); }

        std::shared_ptr<UnitBannerAd> banner;
        /// When this object last put it on screen, or else began.
        Engine::DateTime lastShown;
    };

    IAd* Current() const override { return _selected ? _selected->banner.get() : nullptr; }
    Engine::Routine SelectBannerRoutine();
    void SelectAdByRevenue();
    /// In the order of the list.
    std::vector<Member*> LoadedMembers();
    /// Null while the selected one may stay.
    Member* Rotate();
    void SwitchTo(Member& next);
    void ShowAlone(Member& member);
    void LogBanners(std::span<Member* const> candidates) const;

    std::vector<Member> _members;
    Member* _selected = nullptr;
    std::string _currentAdTag;
    Engine::RoutineHandle _selecting;
    bool _showPending = false;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
