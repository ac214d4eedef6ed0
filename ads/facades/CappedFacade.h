#pragma once

#include "ads/facades/FullScreenFacade.h"

namespace QuorvaneGames::LumoraModule {

/// Keeps a pause between the ads of one format, from one launch to the next as well.
class IAdCapHandler {
public:
    virtual ~IAdCapHandler() = default;

    bool IsCapped() const { return Cooldown() > 0; }
    /// Seconds until `NextShowTime`; zero or less once that has come.
    virtual double Cooldown() const = 0;
    /// In UTC. With none stored, now.
    virtual Engine::DateTime NextShowTime() const = 0;
    virtual void SetNextShowTime(Engine::DateTime time) = 0;

    /// A show was refused because of the cap. `FailedToShow` comes first.
    Engine::Event<> Capped;
};

class CappedFacade : public FullScreenFacade, public IAdCapHandler {
public:
    void Show(std::string_view adTag) final;

    double Cooldown() const final;
    Engine::DateTime NextShowTime() const final;
    void SetNextShowTime(Engine::DateTime time) final;

protected:
    using FullScreenFacade::FullScreenFacade;

private:
    void Attach() final;
    void AnnounceClose(bool rewarded) final;
    void OnFailedToShow() final;
    void StartCap(AdFormat::Setting<int> seconds);
    void LogNextShowTime() const;
};

class InterstitialAd final : public CappedFacade {
public:
    InterstitialAd() : CappedFacade(AdFormats::kInterstitial) {}

private:
    IAdFullScreen* Current() const override;
};

class AppOpenAd final : public CappedFacade {
public:
    AppOpenAd() : CappedFacade(AdFormats::kAppOpen) {}

private:
    IAdFullScreen* Current() const override;
};

}  // namespace QuorvaneGames::LumoraModule
