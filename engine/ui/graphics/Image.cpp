/*
 * Draws an image as quads by one of three routes: a pie for a radial fill, nine patches for a
 * sprite with a border, and otherwise a single patch. Draw first settles the target rectangle and
 * the sprite's scale, then hands them to a Brush that lives for that one call. A straight fill
 * does not squeeze the picture; it narrows the `shown` area, against which each patch is cut.
 */
#include "engine/ui/graphics/Image.h"

#include <glm/gtc/constants.hpp>

#include "engine/assets/Fields.h"
#include "engine/ui/Painter.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {
namespace {

constexpr Area kWhole{Vec2(0), Vec2(1)};

/// Draws pieces of one sprite in one colour.
struct Brush {
    /// Maps `source`, in fractions of the sprite, onto `target`, and draws what of that lies within `shown`.
    void Patch(const Area& target, const Area& source, const Area& shown) const {
        // The cut is made in target space and then mapped back to the source. If the target spans
        // 0 to 100 and `shown` ends at 40, the quad ends at 40 and samples up to 0.4 of the
        // source's width.
        const Area piece = target.Intersection(shown);
        if (piece.IsEmpty()) return;
        const auto toSource = [&](Vec2 point) { return source.At((point - target.min) / target.Size()); };
        painter.DrawQuad(sprite, magnification, Painter::CornersOf(piece, look.Shown()),
                         Painter::CornersOf({toSource(piece.min), toSource(piece.max)}), color, look);
    }

    void Sliced(const Area& target, float borderScale, const Area& shown) const {
        const Area middle = sprite->Border().Shrink({Vec2(0), sprite->Size()});
        // Both sets of lines run from the minimum to the maximum corner. A sprite 30 wide with
        // side borders of 10 is cut at 0, 1/3, 2/3 and 1; on a target 100 wide at scale 1 those
        // land at 0, 10, 90 and 100.
        const Corners from{Vec2(0), middle.min / sprite->Size(), middle.max / sprite->Size(), Vec2(1)};
        const Corners to{target.min, target.min + middle.min * borderScale,
                         target.max - (sprite->Size() - middle.max) * borderScale, target.max};
        const auto cell = [](const Corners& lines, std::size_t column, std::size_t row) {
            return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
        };
        for (std::size_t row = 0; row + 1 < to.size(); ++row) {
            for (std::size_t column = 0; column + 1 < to.size(); ++column) {
                Patch(cell(to, column, row), cell(from, column, row), shown);
            }
        }
    }

    /// A slice clockwise from the top, as triangles that each reach one eighth of the way round.
    void Pie(const Area& target, float fill) const {
        // Eighths end at the corners and at the middles of the sides, so the outer edge of each
        // triangle lies along the rectangle's border. A fill of 0.3 covers 2.4 eighths: two whole
        // triangles and one that stops at 0.3.
        constexpr int kEighths = 8;
        const auto rim = [](float turns) {
            const Vec2 direction(std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>()));
            // Dividing by the larger component pushes the point from a circle out to a square: at
            // 0.125 turns both components become 1, which is the corner (1, 1).
            return (1.0F + direction / std::max(std::abs(direction.x), std::abs(direction.y))) / 2.0F;
        };
        for (int eighth = 0; static_cast<float>(eighth) < fill * kEighths; ++eighth) {
            const Vec2 end = rim(std::min(fill, static_cast<float>(eighth + 1) / kEighths));
            // The repeated `end` folds the quad into a triangle.
            const Corners source{kWhole.Center(), rim(static_cast<float>(eighth) / kEighths), end, end};
            Corners screen;
            std::ranges::transform(source, screen.begin(), [&](Vec2 at) { return look.Shown().Apply(target.At(at)); });
            painter.DrawQuad(sprite, magnification, screen, source, color, look);
        }
    }

    Painter& painter;
    const Look& look;
    const Sprite* sprite;
    Color color;
    float magnification;
};

Area FilledPortion(const Area& area, Image::FillFrom from, float fill) {
    switch (from) {
        case Image::FillFrom::Right: return {area.At({1 - fill, 0}), area.max};
        case Image::FillFrom::Bottom: return {area.min, area.At({1, fill})};
        case Image::FillFrom::Top: return {area.At({0, 1 - fill}), area.max};
        // Radial lands here too, but Pie does not use the result.
        default: return {area.min, area.At({fill, 1})};
    }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &Image::_sprite);
    fields.Add("fill", &Image::_fill);
    fields.Add("fillFrom", &Image::_fillFrom);
    fields.Add("stretch", &Image::_stretch);
    fields.Add("borderScale", &Image::_borderScale);
}

void Image::Draw(Painter& painter, const Look& look, const Area& bounds) const {
    if (GetColor().a <= 0 || bounds.IsEmpty() || look.Shown().Apply(bounds).Intersection(look.clip).IsEmpty()) return;

    const Sprite* sprite = _sprite.Get();
    const bool radial = _fillFrom == FillFrom::Radial;
    const bool sliced = sprite && sprite->IsSliced() && !radial;
    Area target = bounds;
    float scale = 1;
    if (sliced) {
        // Borders that would overlap shrink on both axes alike, so that round corners stay round.
        const Vec2 room = bounds.Size() / sprite->Border().Total();
        // Borders totalling 40 by 40 in bounds of 20 by 100 give a room of 0.5 by 2.5, so the
        // scale is at most 0.5. An axis without borders divides to infinity and sets no limit.
        scale = std::min({_borderScale, room.x, room.y});
    } else if (sprite) {
        const Vec2 ratio = bounds.Size() / sprite->Size();
        // Unstretched, the smaller ratio fits the whole sprite: 50 by 100 in bounds of 100 by 100
        // keeps scale 1 and is centred, 50 wide. Stretched, the target stays the bounds, and the
        // scale only feeds the magnification.
        scale = _stretch ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        const Vec2 half = sprite->Size() * scale / 2.0F;
        if (!_stretch) target = {bounds.Center() - half, bounds.Center() + half};
    }

    const Vec2 pixels = look.placement.Scale();
    const Brush brush{painter, look, sprite, GetColor(), scale * std::max(pixels.x, pixels.y)};
    const Area shown = FilledPortion(target, _fillFrom, FillAmount());
    if (radial) {
        brush.Pie(target, FillAmount());
    } else if (sliced) {
        brush.Sliced(target, scale, shown);
    } else {
        brush.Patch(target, kWhole, shown);
    }
}

}  // namespace Engine
