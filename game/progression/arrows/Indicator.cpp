/*
 * Passes colour, sprite, distance and rotation on to an arrow's image and label. The image is
 * required, while the label is optional, so the text methods do nothing without one.
 */
#include "game/progression/arrows/Indicator.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Game {

void Indicator::Describe(Engine::Fields<Indicator>& fields) {
    fields.Add("indicatorType", &Indicator::_indicatorType);
    fields.Add("distanceText", &Indicator::_distanceText);
    fields.Add("indicatorImage", &Indicator::_indicatorImage).Required();
}

void Indicator::SetImageColor(const Engine::Color& color) const {
    _indicatorImage->SetColor(color);
}

void Indicator::SetImageSprite(const Engine::Ref<Engine::Sprite>& sprite) const {
    _indicatorImage->SetSprite(sprite);
}

void Indicator::SetDistanceText(float value) const {
    // Rounds down, so 12.7 counts as 12; a negative value clears the label, and 0 is still shown.
    if (_distanceText) _distanceText->SetText(value >= 0 ? Engine::ToText(std::floor(value)) + " m" : "");
}

void Indicator::SetTextRotation(const Engine::Quat& rotation) const {
    if (_distanceText) _distanceText->Owner().SetRotation(rotation);
}

}  // namespace Game
