/*
 * Sends loads and shows to the SDK and turns its display notices into events, passing other
 * notices to AdAdapter.
 */
#include "ads/mediation/adapters/FullScreenAdapter.h"

#include "ads/mediation/ServiceAccess.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

bool FullScreenAdapter::IsLoaded() const {
    return Enabled() && Max().IsInitialized() && Max().IsAdReady(Unit());
}

void FullScreenAdapter::Show(std::string_view adTag) {
    _watched = false;
    Max().ShowAd(Unit(), adTag, CustomData());
}

void FullScreenAdapter::RequestAd() {
    Max().LoadAd(Unit());
    LoadedStatusChanged.Raise();
    _isLoading = true;
}

void FullScreenAdapter::Handle(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::Displayed:
            _isShowing = true;
            _lastShown = LocalNow();
            return Shown.Raise();
        case Notice::Kind::DisplayFailed:
            _isShowing = false;
            FailedToShow.Raise();
            return ReportError(AdOpError::Display, notice.error);
        case Notice::Kind::RewardReceived: _watched = true; return;
        case Notice::Kind::Hidden:
            _isShowing = false;
            // Closed carries whether the ad counts as watched: true for other formats, and for a
            // rewarded one only if RewardReceived came since Show. Hidden alone gives false.
            return Closed.Raise(Unit().format != Sdk::MaxAdFormat::Rewarded || std::exchange(_watched, false));
        default: return AdAdapter::Handle(notice);
    }
}

void BlockableFullScreenAdapter::Load() {
    // Comes ahead of the loaded and loading checks, so a blocked request is remembered even then;
    // UnblockLoad calls this again and the checks run at that point.
    if (!DeferLoad()) FullScreenAdapter::Load();
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
