/*
 * Asks for a rating when the level index matches the configured one and passes straight on
 * otherwise. The chain and the channel share ReviewCalled and differ in the callback they give it.
 */
#include "game/level/completion/VerdaneRatingManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/rating/Verdane.h"

namespace Game {

void VerdaneRatingManager::Describe(Engine::Fields<VerdaneRatingManager>& fields) {
    fields.Add("_verdaneRatingLevelIndex", &VerdaneRatingManager::_verdaneRatingLevelIndex);
    fields.Add("_onVerdaneRatingRequested", &VerdaneRatingManager::_onVerdaneRatingRequested).Required();
    fields.Add("_onLevelIndexRequested", &VerdaneRatingManager::_onLevelIndexRequested).Required();
}

void VerdaneRatingManager::Begin() {
    // An exact match, not a minimum: with the default of 3, indexes 2 and 4 both skip the request.
    if (_onLevelIndexRequested->RaiseEvent() == _verdaneRatingLevelIndex) {
        TriggerVerdaneRating();
    } else {
        CommandComplete();
    }
}

void VerdaneRatingManager::ReviewCalled(const Engine::Action& callback, std::string_view /*tag*/) const {
    using QuorvaneGames::VerdaneModule::Verdane;
    // Only the given callback runs on the answer, so a request from the channel does not end this
    // step.
    Verdane::RequestJudgement(callback);
    Engine::LogInfo(Engine::Format("verdane rating request :{0}", Verdane::Instance().State().Value()));
}

}  // namespace Game
