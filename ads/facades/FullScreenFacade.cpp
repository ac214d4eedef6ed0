/*
 * Ties a full-screen ad to the banner and to the next load: showing the ad hides the banner, and
 * closing it announces the end, loads again and then brings the banner back.
 */
#include "ads/facades/FullScreenFacade.h"

#include "ads/Lumora.h"

namespace QuorvaneGames::LumoraModule {

void FullScreenFacade::Attach() {
    IAdFullScreen& unit = *Current();
    ForwardCommon(unit);
    unit.Shown.Subscribe({this, &FullScreenFacade::OnShown});
    unit.FailedToShow.Subscribe({this, &FullScreenFacade::OnFailedToShow});
    unit.Closed.Subscribe({this, &FullScreenFacade::OnClosed});
}

bool FullScreenFacade::LoadsAfterClose() const {
    return *Lumora::Config().*Format().autoLoadAfterClose;
}

void FullScreenFacade::LoadNext() {
    if (!LoadsAfterClose()) return;
    Lumora::Instance().Logger().Debug(Format().loadAfterCloseLine);
    Load();
}

void FullScreenFacade::OnShown() {
    // Remembers whether this ad hid the banner, so one that was already hidden stays hidden after
    // the close.
    _willHideBannerOnShown = Format().hidesBanner && Lumora::Banner().IsShowing();
    if (_willHideBannerOnShown) Lumora::Banner().Hide();
}

void FullScreenFacade::OnClosed(bool rewarded) {
    AnnounceClose(rewarded);
    LoadNext();
    if (_willHideBannerOnShown) Lumora::Banner().Show({});
}

}  // namespace QuorvaneGames::LumoraModule
