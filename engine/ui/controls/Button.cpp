#include "engine/ui/controls/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/Codecs.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float kReleaseSeconds = 0.1F;
constexpr Color kPressedTint{0.86F, 0.86F, 0.86F, 1};

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Control>();
    fields.Add("onClick", &Button::_calls);
    fields.Add("pressedScale", &Button::_pressedScale);
    fields.Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !Interactable()) return;
    OnClicked();
    _calls();
    onClick.Raise();
}

void Button::OnDisable() {
    _pressed = false;
    _depth = 0;
}

void Button::Arrange(const Area& /*bounds*/) {
    _depth = _pressed ? 1 : MoveTowards(_depth, 0, Time::RealDelta() / kReleaseSeconds);
}

void Button::Modify(Look& look, const Area& bounds) const {
    Control::Modify(look, bounds);
    if (_depth == 0 || _pressedScale == 1) return;
    // Only the picture shrinks: a finger at the rim stays over the button, and the object's scale stays free for
    // tweens.
    const float zoom = Lerp(1.0F, _pressedScale, _depth);
    look.shift = look.shift * zoom + look.Shown().Apply(bounds.Center()) * (1 - zoom);
    look.zoom *= zoom;
    look.tint = look.tint * Lerp(kWhite, kPressedTint, _depth);
}

}  // namespace Engine
