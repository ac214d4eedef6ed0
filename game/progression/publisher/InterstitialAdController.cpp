#include "game/progression/publisher/InterstitialAdController.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::Managers {

void InterstitialAdController::Describe(Engine::Fields<InterstitialAdController>& fields) {
    fields.Add("_triggerInterstitial", &InterstitialAdController::_triggerInterstitial).Required();
}

void InterstitialAdController::TriggerInterstitial(std::string_view /*tag*/) const {}

}  // namespace Tarnholt::Managers
