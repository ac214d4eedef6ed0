#include "game/level/reward/AdsRewardedController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Game {

void AdsRewardedController::Describe(Engine::Fields<AdsRewardedController>& fields) {
    fields.Add("_onRewardedRequested", &AdsRewardedController::_onRewardedRequested).Required();
    fields.Add("_onRewardedSuccess", &AdsRewardedController::_onRewardedSuccess).Required();
}

void AdsRewardedController::OnRewardedCalled(const Engine::Action& /*onSuccesAction*/,
                                             const Engine::Action& onFailAction, std::string_view /*tag*/) const {
    Engine::LogInfo("rewarded not loaded ");
    onFailAction();
}

}  // namespace Game
