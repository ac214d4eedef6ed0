/*
 * Turns a fraction into a bar fill and a whole-number label, both written in the same call so that
 * they agree.
 */
#include "game/level/boot/LoadingBarController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Tarnholt::Util::Loaders {

void LoadingBarController::Describe(Engine::Fields<LoadingBarController>& fields) {
    fields.Add("_fillImage", &LoadingBarController::_fillImage).Required();
    fields.Add("_progressText", &LoadingBarController::_progressText).Required();
}

void LoadingBarController::SetPercentage(float percentage) {
    constexpr float kPercent = 100;
    // The clamped value is what AddPercentage builds on: 0.9 plus 0.3 is kept as 1, so a later
    // -0.5 gives 0.5.
    _percentage = Engine::Clamp01(percentage);
    _fillImage->SetFillAmount(_percentage);
    // The cast drops the fraction, so 0.999 reads "%99" and the label reaches "%100" only at a
    // full bar.
    _progressText->SetText("%" + std::to_string(static_cast<int>(_percentage * kPercent)));
}

}  // namespace Tarnholt::Util::Loaders
