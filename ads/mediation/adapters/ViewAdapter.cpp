/*
 * Drives an SDK view through creation, showing, hiding and destruction, and keeps the state flags
 * the other banner classes ask for. Calls go out to the SDK from here, and its answers come back
 * through Handle. Each flag is set before the matching event is raised, so a handler already sees
 * the new state.
 */
#include "ads/mediation/adapters/ViewAdapter.h"

#include "ads/mediation/ServiceAccess.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

void ViewAdapter::Load() {
    if (!DeferLoad()) AdAdapter::Load();
}

void ViewAdapter::Show(std::string_view adTag) {
    if (!adTag.empty()) Max().SetViewPlacement(Unit(), adTag);
    Max().ShowView(Unit());
    _isShowing = true;
    Shown.Raise();
}

void ViewAdapter::Hide() {
    Max().HideView(Unit());
    _isShowing = false;
    Hidden.Raise();
}

void ViewAdapter::Destroy() {
    Max().DestroyView(Unit());
    _isLoaded = _isLoading = _isShowing = false;
    _isDestroyed = true;
    Destroyed.Raise();
}

void ViewAdapter::Dispose() {
    Hide();
    Destroy();
    StopListening();
}

void ViewAdapter::RequestAd() {
    CreateView();
    BeginLoading();
}

void ViewAdapter::CreateView() const {
    const Sdk::MaxAdUnit unit = Unit();
    Max().CreateView(unit, IsBanner() ? Sdk::MaxViewPosition::BottomCenter : Sdk::MaxViewPosition::Centered);
    if (IsBanner()) {
        // Sent only to turn adaptive sizing off; with the setting on, the parameter is not set at
        // all.
        if (!Settings().AdaptiveBanner) Max().SetViewExtraParameter(unit, "adaptive_banner", "false");
        Max().SetViewBackgroundColor(unit, Settings().BannerBackgroundColor);
    }
    Max().SetViewCustomData(unit, CustomData());
}

// _isLoaded is left alone, so a view that already had an ad still counts as loaded during a new
// request.
void ViewAdapter::BeginLoading() {
    _isShowing = _isDestroyed = false;
    _isLoading = true;
    LoadedStatusChanged.Raise();
}

void ViewAdapter::Handle(const Notice& notice) {
    using enum Notice::Kind;
    const Notice::Kind kind = notice.kind;
    if (kind == Loaded || kind == LoadFailed) _isLoaded = kind == Loaded;
    // Each impression of a banner has a record of its own.
    if (kind == RevenuePaid && IsBanner() && _data) _revenueData = std::make_shared<AdRevenueDTO>();
    // Has to follow the lines above, so that the base works with the new loaded flag and, for a
    // paid banner impression, with an empty revenue record.
    AdAdapter::Handle(notice);
    // The view's next ad is timed from here.
    if (kind == Loaded && _data) _data->StartLoadingTime = Engine::Slot<Engine::Clock>().UtcNow();
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
