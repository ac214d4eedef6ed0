#pragma once

#include <array>

#include "engine/ui/Area.h"

namespace Engine {

class Font;
class Sprite;

/// In order round a quad.
using Corners = std::array<Vec2, 4>;

/// What a widget has from its own object and those above it.
struct Look {
    /// From its object's space to the screen.
    Placement placement{};
    Color tint{};
    /// From 0 for full colour to 1 for none.
    float grey = 0;
    /// In pixels.
    Area clip;
    /// A change of size on the screen that only shows: the place of each pixel is multiplied, then shifted.
    float zoom = 1;
    Vec2 shift{0};
    bool touchable = true;
    bool interactable = true;

    /// The placement with the zoom applied.
    Placement Shown() const { return {placement.origin * zoom + shift, placement.right * zoom, placement.up * zoom}; }
};

/// What widgets draw with. Positions are screen pixels; the look tints, greys and clips.
class Painter {
public:
    struct Glyph {
        const Font* font = nullptr;
        char32_t code = 0;
        /// Of the em, in interface units.
        float size = 0;
        /// Draws a rim of so many ems round the glyph, instead of the glyph.
        float outline = 0;
    };

    virtual ~Painter() = default;

    /// `source` is in fractions of the sprite; `magnification` is the pixels that one of its units will cover.
    /// Without a sprite the quad is plain.
    virtual void DrawQuad(const Sprite* sprite, float magnification, const Corners& screen, const Corners& source,
                          const Color& color, const Look& look) = 0;
    /// `pen` lays interface units on the screen, from the start of the glyph's baseline.
    virtual void DrawGlyph(const Glyph& glyph, const Placement& pen, const Color& color, const Look& look) = 0;

    /// `area` is in the object's space.
    void Fill(const Area& area, const Color& color, const Look& look) {
        DrawQuad(nullptr, 1, CornersOf(area, look.Shown()), {}, color, look);
    }

    static Corners CornersOf(const Area& area, const Placement& placement = {}) {
        return {placement.Apply(area.min), placement.Apply(Vec2(area.max.x, area.min.y)), placement.Apply(area.max),
                placement.Apply(Vec2(area.min.x, area.max.y))};
    }
};

}  // namespace Engine
