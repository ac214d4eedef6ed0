/*
 * Turns the angle of the needle into a multiplier, a bonus text and an enlarged label.
 * StartMultiplierChart sets the needle swinging, OnLateUpdate shows its zone in each frame, and
 * GetMultiplier stops it and settles the result. This component and the core each have an active
 * flag: Hold changes only the core's, so a held dial still counts as running.
 */
#include "game/level/reward/RewardedMultiplier.h"

#include <array>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/level/reward/RewardedMultiplierCore.h"
#include "game/level/reward/RewardedMultiplierUIController.h"

namespace Game {
namespace {

struct Zone {
    float fromDegrees;
    float toDegrees;
    int multiplier;
};

/// A boundary belongs to the zone that is listed first.
constexpr std::array<Zone, 3> kSideZones{{
    {RewardedMultiplier::kX2FromDegrees, RewardedMultiplierCore::kDialDegrees, 2},
    {RewardedMultiplier::kX3FromDegrees, RewardedMultiplier::kX2FromDegrees, 3},
    {RewardedMultiplier::kX4FromDegrees, RewardedMultiplier::kX3FromDegrees, 4},
}};
constexpr int kMiddleMultiplier = 5;

}  // namespace

void RewardedMultiplier::Describe(Engine::Fields<RewardedMultiplier>& fields) {
    fields.Add("_rewardedBonusText", &RewardedMultiplier::_rewardedBonusText).Required();
    fields.Add("_rewardedMultiplierCore", &RewardedMultiplier::_rewardedMultiplierCore).Required();
    fields.Add("_rewardedMultiplierUIController", &RewardedMultiplier::_rewardedMultiplierUIController).Required();
    fields.Add("_defaultMultiplier", &RewardedMultiplier::_defaultMultiplier);
}

int RewardedMultiplier::MultiplierValueEvaluate(float rotation) {
    // The dial is the same on both sides, so the sign is dropped. An angle of -40 becomes 40,
    // which fits both the x3 and the x4 zone, and x3 wins because it is listed first.
    const float degrees = std::abs(rotation);
    for (const Zone& zone : kSideZones) {
        if (degrees >= zone.fromDegrees && degrees <= zone.toDegrees) return zone.multiplier;
    }
    // Reached below 15 degrees, but also beyond the dial's end, which is why the core's check
    // limits _maxRotation.
    return kMiddleMultiplier;
}

void RewardedMultiplier::StartMultiplierChart() {
    _isActive = true;
    _rewardedMultiplierCore->StartChart();
}

void RewardedMultiplier::Hold(bool held) const {
    if (held) {
        _rewardedMultiplierCore->StopAndGetValue();
    } else if (_isActive) {
        _rewardedMultiplierCore->StartChart();
    }
}

void RewardedMultiplier::OnLateUpdate() {
    if (!_isActive) return;
    const float rotation = _rewardedMultiplierCore->CurrentMoverMultiplier();
    // The text uses whole degrees: 42.7 becomes 42, lies in the x3 zone and shows "+3000". The
    // labels get the angle uncut.
    SetRewardedBonusText("+" + std::to_string(MultiplierValueEvaluate(std::trunc(rotation)) * kBaseReward));
    _rewardedMultiplierUIController->TextValuesAnimation(rotation);
}

int RewardedMultiplier::GetMultiplier() {
    // Clearing the flag lets a run pay only once. A second call gives the default and leaves
    // _currentMultiplier at what the needle gave.
    if (!std::exchange(_isActive, false)) return _defaultMultiplier;
    _currentMultiplier = MultiplierValueEvaluate(_rewardedMultiplierCore->StopAndGetValue());
    return _currentMultiplier;
}

void RewardedMultiplier::SetRewardedBonusText(std::string_view value) const {
    _rewardedBonusText->SetText(value);
}

void RewardedMultiplier::Reset() {
    // With the flag cleared, OnLateUpdate no longer writes over the text that is emptied below.
    _isActive = false;
    _currentMultiplier = kDefaultMultiplier;
    _rewardedMultiplierCore->Reset();
    _rewardedMultiplierUIController->ResetUI();
    SetRewardedBonusText("");
}

}  // namespace Game
