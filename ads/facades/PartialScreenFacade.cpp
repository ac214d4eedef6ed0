/*
 * Passes hide and destroy requests on to the unit of a partial-screen format, and logs those that
 * would change nothing.
 */
#include "ads/facades/PartialScreenFacade.h"

#include "ads/Lumora.h"

namespace QuorvaneGames::LumoraModule {

bool PartialScreenFacade::IsDestroyed() const {
    // Without a unit the answer is false, so Destroy goes on to its own null check and does
    // nothing.
    return Current() && Current()->IsDestroyed();
}

void PartialScreenFacade::Hide() {
    if (!CheckEnabled()) return;
    if (!IsShowing()) return Refuse(" is already hidden");
    Current()->Hide();
}

void PartialScreenFacade::Destroy() {
    if (IsDestroyed()) return Refuse(" is already destroyed");
    if (IAdPartialScreen* unit = Current()) unit->Destroy();
}

IAdPartialScreen* BannerAd::Current() const {
    return Lumora::UnitOf(&IBannerAdHandler::Banner);
}

void BannerAd::OnLoaded() {
    // The base call resets the retry count, which this override would otherwise skip.
    PartialScreenFacade::OnLoaded();
    if (Lumora::Config()->AutoShowBannerAfterLoad) Show({});
}

IAdPartialScreen* MrecAd::Current() const {
    return Lumora::UnitOf(&IMrecAdHandler::Mrec);
}

}  // namespace QuorvaneGames::LumoraModule
