#include "game/level/completion/VerdaneRatingManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Game {

void VerdaneRatingManager::Describe(Engine::Fields<VerdaneRatingManager>& fields) {
    fields.Add("_verdaneRatingLevelIndex", &VerdaneRatingManager::_verdaneRatingLevelIndex);
    fields.Add("_onVerdaneRatingRequested", &VerdaneRatingManager::_onVerdaneRatingRequested).Required();
    fields.Add("_onLevelIndexRequested", &VerdaneRatingManager::_onLevelIndexRequested).Required();
}

void VerdaneRatingManager::Begin() {
    if (_onLevelIndexRequested->RaiseEvent() == _verdaneRatingLevelIndex) {
        TriggerVerdaneRating();
    } else {
        CommandComplete();
    }
}

void VerdaneRatingManager::ReviewCalled(const Engine::Action& callback, std::string_view /*tag*/) const {
    callback();
}

}  // namespace Game
