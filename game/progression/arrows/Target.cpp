/*
 * Announces each target on one shared event as it is enabled and disabled. The listener in
 * `OffScreenIndicator` starts tracking it on true; on false it hides and frees the arrow and
 * forgets the target.
 */
#include "game/progression/arrows/Target.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/progression/arrows/OffScreenIndicator.h"

namespace Game {

void Target::Describe(Engine::Fields<Target>& fields) {
    // Its arrow shows this sprite, whatever the arrow's template gives.
    fields.Add("targetSprite", &Target::_targetSprite).Required();
    fields.Add("targetColor", &Target::_targetColor);
    fields.Add("needDistanceText", &Target::_needDistanceText);
}

void Target::OnEnable() {
    OffScreenIndicator::TargetStateChanged().Raise(*this, true);
}

void Target::OnDisable() {
    OffScreenIndicator::TargetStateChanged().Raise(*this, false);
}

}  // namespace Game
