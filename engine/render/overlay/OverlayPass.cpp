/*
 * Serves as the painter that the interface calls back while it draws. DrawQuad and DrawGlyph find
 * their pixels in the atlas, or rasterise and store them, and add a quad to the batch. Draw has to
 * set the unit and the atlas first, since the callbacks use both. Quads wait in the batch with
 * coordinates into the atlas, so they are flushed before it is cleared and once more at the end.
 */
#include "engine/render/overlay/OverlayPass.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Bitmap.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/WorldText.h"

namespace Engine {
namespace {

constexpr int kSmallAtlas = 2048;
constexpr int kLargeAtlas = 4096;
/// Pixels to an interface unit from which the large atlas is used.
constexpr float kDenseScreen = 0.75F;
/// What grows or shrinks is rasterised anew only so many times for each doubling of its size.
constexpr float kStepsPerOctave = 3;
// The part of a step by which a scale may overshoot and still use the smaller bitmap.
constexpr float kStepTolerance = 0.05F;
constexpr float kLeastMagnification = 0.125F;
constexpr int kLargestGlyph = 400;
/// In pixels: a plain quad larger than this is worth a draw call that samples no texture.
constexpr float kLargeQuad = 40'000;

}  // namespace

void OverlayPass::Draw() {
    _unit = Canvas::ScaleFactor();
    GLint largestTexture = kSmallAtlas;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    const int side = std::min(_unit < kDenseScreen ? kSmallAtlas : kLargeAtlas, largestTexture);
    if (!_atlas || _atlas->Side() != side) _atlas.emplace(side);

    Slot<Interface>().Draw(*this, [this] { DrawWorldTexts(); });
    Flush();
}

void OverlayPass::DrawWorldTexts() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // With a height of 1080 and a tangent of 0.5 this is 1080, so a text 0.2 high comes to 21.6
    // pixels at a depth of 10.
    const float pixelsAtOneMetre = Slot<Screen>().Size().y / (2 * camera->Tangents().y);
    for (const WorldText* text : Slot<Interface>().WorldTexts()) {
        const Vec3 point = camera->WorldToScreenPoint(text->Owner().Position());
        // Leaves out what lies behind the camera, and keeps the depth that divides below away from
        // zero.
        if (point.z > camera->nearClip)
            text->DrawAt(*this, Vec2(point), text->WorldHeight() * pixelsAtOneMetre / point.z);
    }
}

void OverlayPass::DrawQuad(const Sprite* sprite, float magnification, const Corners& screen, const Corners& source,
                           const Color& color, const Look& look) {
    Corners texels;
    if (!sprite) {
        texels.fill(_atlas->White());
        const float pixels = glm::distance(screen[0], screen[1]) * glm::distance(screen[1], screen[2]);
        return _batch.Add(screen, texels, color, look, pixels < kLargeQuad);
    }

    const Vec2 natural = sprite->Size();
    const float longest = std::max(natural.x, natural.y);
    // Limits the longest side to half the atlas: 500 units at a scale of 3 stop at 1024 pixels in
    // an atlas of 2048.
    const float scale = std::min(RasterScale(magnification), static_cast<float>(_atlas->Side()) / 2 / longest);
    // A sprite that does not scale has size 0 in its key, and so one entry for all magnifications.
    const Atlas::Key key{sprite, 0,
                         sprite->IsScalable() ? std::max(1, static_cast<int>(std::lround(longest * scale))) : 0};
    const Atlas::Entry* entry = _atlas->Find(key);
    if (!entry) entry = Store(key, sprite->Rasterize(key.size, key.size), {});
    if (!entry || entry->extent.IsEmpty()) return;

    std::ranges::transform(source, texels.begin(), [&](Vec2 fraction) { return entry->place.At(fraction); });
    _batch.Add(screen, texels, color, look, true);
}

void OverlayPass::DrawGlyph(const Glyph& glyph, const Placement& pen, const Color& color, const Look& look) {
    const Vec2 shown = pen.Scale();
    const float scale = RasterScale(std::max(shown.x, shown.y));
    const int size = std::clamp(static_cast<int>(std::lround(glyph.size * scale)), 1, kLargestGlyph);
    // A thin outline does not round away to nothing: 0.02 of size 10 is 0.2, which becomes 1.
    const int outline =
        glyph.outline > 0 ? std::max(1, static_cast<int>(std::lround(glyph.outline * static_cast<float>(size)))) : 0;
    const Atlas::Key key{glyph.font, glyph.code, size, outline};
    const Atlas::Entry* entry = _atlas->Find(key);
    if (!entry) {
        Vec2 topLeft;
        const Bitmap bitmap = glyph.font->Rasterize(glyph.code, size, outline, topLeft);
        entry = Store(key, bitmap, topLeft);
    }
    if (!entry || entry->extent.IsEmpty()) return;

    const float unitsPerTexel = glyph.size / static_cast<float>(size);
    Placement texelToScreen{pen.origin, pen.right * unitsPerTexel, pen.up * unitsPerTexel};
    // Allows about 1.7 percent, a little more than the 1.2 by which RasterScale lets a scale
    // exceed its step.
    if (pen.right.y == 0 && std::abs(shown.y - scale) < scale * kStepTolerance / kStepsPerOctave) {
        // Upright at the size it was made for, its rows can lie exactly on the screen's.
        texelToScreen.origin.y = std::round(pen.origin.y);
        texelToScreen.up = {0, std::copysign(1.0F, pen.up.y)};
    }
    _batch.Add(CornersOf(entry->extent, texelToScreen), CornersOf(entry->place), color, look, true);
}

float OverlayPass::RasterScale(float wanted) const {
    // Steps are thirds of an octave, rounded up: with a unit of 1, a scale of 1.1 gives 1.26,
    // while 1.01 is within the tolerance and gives 1. The lower limit keeps the logarithm finite.
    const float octaves = std::log2(std::max(wanted / _unit, kLeastMagnification));
    return _unit * std::exp2(std::ceil(octaves * kStepsPerOctave - kStepTolerance) / kStepsPerOctave);
}

const Atlas::Entry* OverlayPass::Store(const Atlas::Key& key, const Bitmap& bitmap, Vec2 topLeft) {
    if (const Atlas::Entry* entry = _atlas->Add(key, bitmap, topLeft)) return entry;
    // Has to come before Clear: the waiting quads still point at the old contents, which new
    // bitmaps will overwrite.
    Flush();
    _atlas->Clear();
    return _atlas->Add(key, bitmap, topLeft);
}

void OverlayPass::Flush() {
    _atlas->Bind();
    _batch.Flush();
}

}  // namespace Engine
