#pragma once

#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// The step that asks for the interstitial after a win. It waits only for an ad that is on the screen right after the
/// request; one that appears later is shown over the following steps.
class CompleteInterstitialManager : public ChainStep {
public:
    static void Describe(Engine::Fields<CompleteInterstitialManager>& fields);

    void CommandComplete() override;

private:
    void Begin() override { TriggerInterstitialOnComplete(); }
    void TriggerInterstitialOnComplete();
    /// From here on only the ad's end is still to come: its close, or its failure.
    void InterstitialShownSuccessfully();
    void OnInterstitialFailedToShow();
    void CommandCompleteOnCloesLumora(bool /*status*/) { CommandComplete(); }

    Engine::Ref<Channels::StringEventChannelSO> _triggerInterstitial;
    Engine::Subscription _closed;
    Engine::Subscription _failedToShow;
};

}  // namespace Game
