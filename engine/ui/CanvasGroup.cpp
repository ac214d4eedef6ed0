/*
 * Narrows the look that is handed to it: nested groups of alpha 0.5 give 0.25, and a flag that one
 * group clears stays cleared.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Painter.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha);
    fields.Add("blocksTouches", &CanvasGroup::_blocksTouches);
    fields.Add("interactable", &CanvasGroup::_interactable);
}

void CanvasGroup::Modify(Look& look, const Area& /*bounds*/) const {
    // Clamped here as well as in SetAlpha, because a value read from data bypasses the setter.
    look.tint.a *= Clamp01(_alpha);
    look.touchable = look.touchable && _blocksTouches;
    look.interactable = look.interactable && _interactable;
}

}  // namespace Engine
