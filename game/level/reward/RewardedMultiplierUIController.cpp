/*
 * Enlarges the label under the needle and brings the others back to normal size. A signed angle
 * goes through LabelAt to one of seven labels, and then every label gets a new scale tween towards
 * its size. ResetUI ends these tweens and restores the sizes at once.
 */
#include "game/level/reward/RewardedMultiplierUIController.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "game/level/reward/RewardedMultiplier.h"

namespace Game {
namespace {

constexpr float kEnlargedScale = 1.5F;
constexpr float kScaleSeconds = 0.25F;

}  // namespace

void RewardedMultiplierUIController::Describe(Engine::Fields<RewardedMultiplierUIController>& fields) {
    fields.Add("_rewardedValuesTexts", &RewardedMultiplierUIController::_rewardedValuesTexts).Required();
}

void RewardedMultiplierUIController::Check(const Engine::Reader& reader) {
    // X5Middle is the last zone, with index 6, so fewer than seven labels fail here instead of
    // making At throw during play.
    if (_rewardedValuesTexts.size() <= static_cast<std::size_t>(Zone::X5Middle)) {
        reader.At("_rewardedValuesTexts").Fail("needs a label for each of the seven zones");
    }
}

RewardedMultiplierUIController::Label RewardedMultiplierUIController::LabelAt(float rotation) const {
    // The tests run from the far left to the far right, so each needs only the upper edge of its
    // zone and their order must stay. An angle on a boundary goes to the label further left: -40
    // gives X3Left, and 40 gives X4Right.
    if (rotation <= -RewardedMultiplier::kX2FromDegrees) return X2Left();
    if (rotation <= -RewardedMultiplier::kX3FromDegrees) return X3Left();
    if (rotation <= -RewardedMultiplier::kX4FromDegrees) return X4Left();
    if (rotation <= RewardedMultiplier::kX4FromDegrees) return X5Middle();
    if (rotation <= RewardedMultiplier::kX3FromDegrees) return X4Right();
    if (rotation <= RewardedMultiplier::kX2FromDegrees) return X3Right();
    return X2Right();
}

void RewardedMultiplierUIController::TextValuesAnimation(float rotation) {
    TextUIChangerDependOnMultiplier(LabelAt(rotation));
}

void RewardedMultiplierUIController::TextUIChangerDependOnMultiplier(const Label& currentText) {
    // Anew at every frame: the youngest tween of a label drives it, so each one heads for where it belongs now.
    for (const Label& label : _rewardedValuesTexts) {
        // The labels that are not current need a tween as well, since the one that the needle has
        // just left must shrink back.
        Engine::Tween::Scale(*label, label == currentText ? kEnlargedScale : 1, kScaleSeconds);
    }
}

void RewardedMultiplierUIController::ResetUI() {
    for (const Label& label : _rewardedValuesTexts) {
        // A tween that is still running would go on changing the scale that is set next.
        Engine::Tween::KillAll(*label);
        label->SetLocalScale(Engine::Vec3(1));
    }
}

}  // namespace Game
