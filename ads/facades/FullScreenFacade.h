#pragma once

#include "ads/facades/AdFacade.h"

namespace QuorvaneGames::LumoraModule {

/// Takes the banner away for as long as its ad is up, and loads the next ad afterwards.
class FullScreenFacade : public AdFacade, public IAdFullScreen {
protected:
    using AdFacade::AdFacade;

    IAdFullScreen* Current() const override = 0;
    void Attach() override;
    /// Raises `Closed`, with whatever must come just before it.
    virtual void AnnounceClose(bool rewarded) = 0;
    virtual void OnFailedToShow() = 0;
    bool LoadsAfterClose() const;
    /// With its log line, when the settings ask for it.
    void LoadNext();

private:
    void OnShown();
    void OnClosed(bool rewarded);

    bool _willHideBannerOnShown = false;
};

}  // namespace QuorvaneGames::LumoraModule
