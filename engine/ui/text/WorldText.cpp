/*
 * Draws a text at a screen point with its size held within limits, and keeps it in the interface's
 * list of world texts while it is enabled.
 */
#include "engine/ui/text/WorldText.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"

namespace Engine {

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Base<Text>();
    fields.Add("height", &WorldText::_height);
    fields.Add("minSize", &WorldText::_minSize);
    fields.Add("maxSize", &WorldText::_maxSize);
}

void WorldText::DrawAt(Painter& painter, Vec2 screenPoint, float pixels) const {
    if (pixels <= 0) return;
    const float unit = Canvas::ScaleFactor();
    // With a scale factor of 2 and the default limits, 500 pixels are cut to 320, which at a font
    // size of 40 gives a scale of 8.
    const float scale = std::min(std::max(pixels, _minSize * unit), _maxSize * unit) / FontSize();
    Draw(painter, {.placement = {screenPoint, {scale, 0}, {0, scale}}, .clip = {Vec2(0), Slot<Screen>().Size()}}, {});
}

void WorldText::OnEnable() {
    Slot<Interface>()._worldTexts.push_back(this);
}

void WorldText::OnDisable() {
    std::erase(Slot<Interface>()._worldTexts, this);
}

}  // namespace Engine
