/*
 * Requests an ad and then either ends the step at once or waits for the ad's end. Both ways out, a
 * close and a failure, pass through CommandComplete, which also ends the waiting.
 */
#include "game/level/completion/CompleteInterstitialManager.h"

#include "ads/Lumora.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Game {

void CompleteInterstitialManager::Describe(Engine::Fields<CompleteInterstitialManager>& fields) {
    fields.Add("_triggerInterstitial", &CompleteInterstitialManager::_triggerInterstitial).Required();
}

void CompleteInterstitialManager::TriggerInterstitialOnComplete() {
    _triggerInterstitial->RaiseEvent("Interstitial_after_win_page");
    auto& interstitial = QuorvaneGames::LumoraModule::Lumora::Interstitial();
    // Checked straight after the request: with no ad on the screen there is no end to wait for,
    // and the chain goes on.
    if (!interstitial.IsShowing()) return CommandComplete();
    // An ad that is showing has raised its `Shown` already: waiting for it would never end.
    InterstitialShownSuccessfully();
}

void CompleteInterstitialManager::InterstitialShownSuccessfully() {
    auto& interstitial = QuorvaneGames::LumoraModule::Lumora::Interstitial();
    _closed = interstitial.Closed.Connect({this, &CompleteInterstitialManager::CommandCompleteOnCloesLumora});
    _failedToShow = interstitial.FailedToShow.Connect({this, &CompleteInterstitialManager::OnInterstitialFailedToShow});
}

void CompleteInterstitialManager::OnInterstitialFailedToShow() {
    Engine::LogError("Interstitial Show Fail OLDU!");
    // A failed ad ends the step just as a closed one does, or the chain would stop here.
    CommandComplete();
}

void CompleteInterstitialManager::CommandComplete() {
    // Both subscriptions go before the base call, because that call starts the next step at once
    // and a late ad event must not reach a step that has ended.
    _closed = {};
    _failedToShow = {};
    ChainStep::CommandComplete();
}

}  // namespace Game
