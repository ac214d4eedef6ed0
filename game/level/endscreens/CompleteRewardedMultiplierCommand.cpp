/*
 * Picks by the level index between the reward chart and a fixed bonus text, and puts both away on
 * reset.
 */
#include "game/level/endscreens/CompleteRewardedMultiplierCommand.h"

#include "engine/assets/Fields.h"
#include "game/level/reward/RewardedMultiplier.h"

namespace Tarnholt::Sablecrest::UI {

void CompleteRewardedMultiplierCommand::Describe(Engine::Fields<CompleteRewardedMultiplierCommand>& fields) {
    using Self = CompleteRewardedMultiplierCommand;
    fields.Add("_rewardedMultiplier", &Self::_rewardedMultiplier).Required();
    fields.Add("_rewardedChart", &Self::_rewardedChart).Required();
    fields.Add("_levelIndexRequsted", &Self::_levelIndexRequsted).Required();
}

void CompleteRewardedMultiplierCommand::Begin() {
    // Completing comes first, so the early return below cannot skip it.
    CommandComplete();
    // The index counts from zero: level 1 has index 0, which is even and starts the chart, while
    // level 2 has index 1 and gets the text.
    if (_levelIndexRequsted->RaiseEvent() % 2 != 0) return _rewardedMultiplier->SetRewardedBonusText("CLAIM X2");
    _rewardedChart->SetActive(true);
    _rewardedMultiplier->StartMultiplierChart();
}

void CompleteRewardedMultiplierCommand::ResetUI() {
    _rewardedMultiplier->Reset();
    _rewardedChart->SetActive(false);
}

}  // namespace Tarnholt::Sablecrest::UI
