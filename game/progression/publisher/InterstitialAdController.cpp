#include "game/progression/publisher/InterstitialAdController.h"

#include "ads/Lumora.h"
#include "engine/assets/Fields.h"
#include "sdk/applovin/IMaxSdk.h"

namespace Tarnholt::Managers {

void InterstitialAdController::Describe(Engine::Fields<InterstitialAdController>& fields) {
    fields.Add("_triggerInterstitial", &InterstitialAdController::_triggerInterstitial).Required();
}

void InterstitialAdController::TriggerInterstitial(std::string_view tag) const {
    auto& interstitial = QuorvaneGames::LumoraModule::Lumora::Interstitial();
    // Within the pause between two interstitials the ad itself refuses, with its failed-to-show event.
    if (Engine::Slot<Sdk::IMaxSdk>().IsInitialized() && interstitial.IsLoaded()) interstitial.Show(tag);
}

}  // namespace Tarnholt::Managers
