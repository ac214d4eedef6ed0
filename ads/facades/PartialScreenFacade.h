#pragma once

#include "ads/facades/AdFacade.h"

namespace QuorvaneGames::LumoraModule {

class PartialScreenFacade : public AdFacade, public IAdPartialScreen {
public:
    bool IsDestroyed() const final;
    void Hide() final;
    /// Works even while the format is off.
    void Destroy() final;

protected:
    using AdFacade::AdFacade;

    IAdPartialScreen* Current() const override = 0;

private:
    void Attach() final { Forward(*Current(), *this); }
};

/// Shows itself after each load, when the settings say so.
class BannerAd final : public PartialScreenFacade {
public:
    BannerAd() : PartialScreenFacade(AdFormats::kBanner) {}

private:
    IAdPartialScreen* Current() const override;
    void OnLoaded() override;
};

/// A medium rectangle in the middle of the screen.
class MrecAd final : public PartialScreenFacade {
public:
    MrecAd() : PartialScreenFacade(AdFormats::kMrec) {}

private:
    IAdPartialScreen* Current() const override;
};

}  // namespace QuorvaneGames::LumoraModule
