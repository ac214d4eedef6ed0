/*
 * Shows the win reward, pays it once, with or without a video, and then starts the chain that
 * follows. Begin completes its own step at once, so the screen's steps do not wait for a tap. Both
 * kinds of claim end in Claim, which pays, reports, runs the bound calls and plays the coins; the
 * end of the coins completes the executer. ResetUI clears the click flag, without which no later
 * win could be paid.
 */
#include "game/level/endscreens/CompleteRewardManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Codecs.h"
#include "engine/ui/graphics/ParticleImage.h"
#include "engine/ui/text/Text.h"
#include "game/level/completion/CompleteExecuterManager.h"
#include "game/level/reward/RewardedMultiplier.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/LevelActionEventBusiness.h"
#include "game/progression/wallet/CurrencyTypeSO.h"

namespace Tarnholt::Manager::Complete {
namespace {

using Self = CompleteRewardManager;

// The label and the payout both start from this amount, and the label shows it before any
// multiplier.
constexpr int kCurrencyValue = Game::RewardedMultiplier::kBaseReward;

}  // namespace

void CompleteRewardManager::Describe(Engine::Fields<CompleteRewardManager>& fields) {
    fields.Add("_completeExecuterManager", &Self::_completeExecuterManager).Required();
    fields.Add("rewardInfoParent", &Self::_rewardInfoParent).Required();
    fields.Add("rewardText", &Self::_rewardText).Required();
    fields.Add("currency", &Self::_currency).Required();
    fields.Add("_particleImage", &Self::_particleImage).Required();
    fields.Add("_rewardedMultiplier", &Self::_rewardedMultiplier).Required();
    fields.Add("_onRewardedRequested", &Self::_onRewardedRequested).Required();
    fields.Add("_onAddToCurrencyValue", &Self::_onAddToCurrencyValue).Required();
    fields.Add("_levelIndexRequested", &Self::_levelIndexRequested).Required();
    fields.Add("_onClaimed", &Self::_onClaimed);

    fields.Method("AddCurrencyWithoutRewarded", &Self::AddCurrencyWithoutRewarded);
    fields.Method("TriggerRewarded", &Self::TriggerRewarded);
}

void CompleteRewardManager::Begin() {
    _rewardInfoParent->SetActive(true);
    _rewardText->SetText("+" + std::to_string(kCurrencyValue));
    Engine::LogInfo("CompleteRewardManager Command Completed ! ");
    CommandComplete();
}

void CompleteRewardManager::ResetUI() {
    _rewardInfoParent->SetActive(false);
    _isClicked = false;
}

void CompleteRewardManager::AddCurrencyWithoutRewarded() {
    if (!_isClicked) Claim(1, "continue");
}

void CompleteRewardManager::TriggerRewarded() {
    if (_isClicked) return;
    // The video's pause does not stop the frame of the tap, in which the needle could still cross into another zone.
    _rewardedMultiplier->Hold(true);
    // The click flag is not set by the request, only by the claim, so after a failed video both
    // buttons still work.
    _onRewardedRequested->RaiseEvent({this, &Self::OnSuccesRewarded}, {this, &Self::OnFailRewarded},
                                     "Rewarded_LevelCompletex2");
}

void CompleteRewardManager::OnFailRewarded() {
    // The needle is let go, so another try can land in another zone.
    _rewardedMultiplier->Hold(false);
}

void CompleteRewardManager::AddCurrencyWithRewarded() {
    // The multiplier is read after the video, from the needle held since the tap: a zone of 3 pays
    // three times the base reward. The flag is tested again in case the reward has been claimed in
    // the meantime.
    if (!_isClicked) Claim(_rewardedMultiplier->GetMultiplier(), "claimx2");
}

void CompleteRewardManager::Claim(int multiplier, std::string_view reportedAs) {
    // Set before any event is raised, so a listener that calls back into a claim cannot cause a
    // second payment.
    _isClicked = true;
    _onAddToCurrencyValue->RaiseEvent(_currency, multiplier * kCurrencyValue);
    // The payment above does not depend on the report, so a run without analytics still pays.
    if (const auto analytics = Game::Analytics::EventBusinessHandler::InstanceOrWarn("the claim")) {
        analytics->LevelActionEventBusiness()->TriggerLevelWinAction(_levelIndexRequested->RaiseEvent(), reportedAs);
    }
    _onClaimed();
    TriggerParticle();
}

void CompleteRewardManager::TriggerParticle() {
    // Connected before Play, so that the end of the effect cannot come before there is a listener.
    _particleEnd = _particleImage->onLastParticleFinished.Connect({this, &Self::OnParticleCompleted});
    _particleImage->Play();
}

void CompleteRewardManager::OnParticleCompleted() {
    // The subscription is let go before the chain moves on, and the next claim connects anew.
    _particleEnd = {};
    _completeExecuterManager->CommandComplete();
}

}  // namespace Tarnholt::Manager::Complete
