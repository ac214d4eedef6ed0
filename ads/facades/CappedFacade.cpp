/*
 * Keeps a pause between full-screen ads of one format by storing the time from which the next may
 * show. Show compares that time with the clock, and a refusal takes the same path as a show that
 * failed in the unit.
 */
#include "ads/facades/CappedFacade.h"

#include "ads/Lumora.h"
#include "engine/core/Clock.h"
#include "framework/store/Vaultra.h"

namespace QuorvaneGames::LumoraModule {

namespace {

Engine::DateTime UtcNow() {
    return Engine::Slot<Engine::Clock>().UtcNow();
}

}  // namespace

void CappedFacade::Show(std::string_view adTag) {
    if (!CheckCanShow()) return;
    if (IsCapped()) return OnFailedToShow();
    Current()->Show(adTag);
}

double CappedFacade::Cooldown() const {
    // Read first: with none stored it is the present, which must not come out later than the next reading.
    const Engine::DateTime next = NextShowTime();
    return Engine::ToSeconds(next - UtcNow());
}

Engine::DateTime CappedFacade::NextShowTime() const {
    // Falling back to the present means that a format with nothing stored is not capped.
    return Lumora::Vaultra().Get(Format().nextShowTimeKey, UtcNow());
}

void CappedFacade::SetNextShowTime(Engine::DateTime time) {
    Lumora::Vaultra().Set(Format().nextShowTimeKey, time);
}

void CappedFacade::Attach() {
    FullScreenFacade::Attach();
    if (Lumora::FirstSession()) StartCap(Format().firstShowCap);
    LogNextShowTime();
}

void CappedFacade::AnnounceClose(bool /*rewarded*/) {
    if (LoadsAfterClose()) {
        // The cap starts before Closed is raised, so a listener that calls Show at once already
        // meets it.
        StartCap(Format().showCap);
        LogNextShowTime();
    }
    Closed.Raise(true);
}

void CappedFacade::OnFailedToShow() {
    FailedToShow.Raise();
    // Reached from a capped Show and from the unit's own failure. A refusal by the cap never
    // touched the unit, so no load follows it.
    if (IsCapped()) {
        Lumora::Instance().Logger().Error(Format().capRefusal, Cooldown());
        Capped.Raise();
    } else if (LoadsAfterClose()) {
        Load();
    }
}

void CappedFacade::StartCap(AdFormat::Setting<int> seconds) {
    // With a setting of 30 at 12:00:00, the stored time is 12:00:30, and at 12:00:20 the cooldown
    // is 10.
    SetNextShowTime(UtcNow() + std::chrono::seconds(*Lumora::Config().*seconds));
}

void CappedFacade::LogNextShowTime() const {
    Lumora::Instance().Logger().Debug(Fenwark::Concat(Format().nextShowTimeKey, " is ", NextShowTime()));
}

IAdFullScreen* InterstitialAd::Current() const {
    return Lumora::UnitOf(&IInterstitialAdHandler::Interstitial);
}

IAdFullScreen* AppOpenAd::Current() const {
    return Lumora::UnitOf(&IAppOpenAdHandler::AppOpen);
}

}  // namespace QuorvaneGames::LumoraModule
