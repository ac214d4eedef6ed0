/*
 * Passes a request from the channel on to the rewarded video, with the caller's two callbacks and
 * its tag.
 */
#include "game/level/reward/AdsRewardedController.h"

#include "ads/Lumora.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Game {

void AdsRewardedController::Describe(Engine::Fields<AdsRewardedController>& fields) {
    fields.Add("_onRewardedRequested", &AdsRewardedController::_onRewardedRequested).Required();
    fields.Add("_onRewardedSuccess", &AdsRewardedController::_onRewardedSuccess).Required();
}

void AdsRewardedController::OnRewardedCalled(const Engine::Action& onSuccesAction, const Engine::Action& onFailAction,
                                             std::string_view tag) const {
    auto& video = QuorvaneGames::LumoraModule::Lumora::RewardedVideo();
    // The failure callback runs inside this call, so whoever asks must be ready for it before
    // asking.
    if (!video.IsLoaded()) {
        Engine::LogInfo("rewarded not loaded ");
        return onFailAction();
    }
    Engine::LogInfo("rewarded showing");
    // Neither callback is kept here, and _onRewardedSuccess is raised only through
    // OnRewardedSuccess.
    video.Show(onSuccesAction, onFailAction, tag);
}

}  // namespace Game
