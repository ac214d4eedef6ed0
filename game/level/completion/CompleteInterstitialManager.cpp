#include "game/level/completion/CompleteInterstitialManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Game {

void CompleteInterstitialManager::Describe(Engine::Fields<CompleteInterstitialManager>& fields) {
    fields.Add("_triggerInterstitial", &CompleteInterstitialManager::_triggerInterstitial).Required();
}

void CompleteInterstitialManager::TriggerInterstitialOnComplete() {
    _triggerInterstitial->RaiseEvent("Interstitial_after_win_page");
    CommandComplete();
}

void CompleteInterstitialManager::OnInterstitialFailedToShow() {
    Engine::LogError("Interstitial Show Fail OLDU!");
    CommandComplete();
}

void CompleteInterstitialManager::CommandComplete() {
    _closed = {};
    _failedToShow = {};
    ChainStep::CommandComplete();
}

}  // namespace Game
