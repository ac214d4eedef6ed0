#pragma once

#include <optional>

#include "engine/render/overlay/Atlas.h"
#include "engine/render/overlay/QuadBatch.h"

namespace Engine {

/// Draws the canvases and the texts in the world over the finished scene.
class OverlayPass final : private Painter {
public:
    /// Expects no depth test, and blending for colours that are multiplied by their alpha.
    void Draw();

private:
    void DrawQuad(const Sprite* sprite, float magnification, const Corners& screen, const Corners& source,
                  const Color& color, const Look& look) override;
    void DrawGlyph(const Glyph& glyph, const Placement& pen, const Color& color, const Look& look) override;

    void DrawWorldTexts();
    float RasterScale(float wanted) const;
    /// Null when the bitmap is too large even for an empty atlas.
    const Atlas::Entry* Store(const Atlas::Key& key, const Bitmap& bitmap, Vec2 topLeft);
    void Flush();

    QuadBatch _batch;
    std::optional<Atlas> _atlas;
    /// Pixels to an interface unit in this frame.
    float _unit = 1;
};

}  // namespace Engine
