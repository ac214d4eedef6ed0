/*
 * Draws styled text, sizes its rectangle to it on request and finds the links in it. Nearly
 * everything goes through LaidOut, which brings the one shared layout up to date for the given
 * bounds, and OriginIn, which places that layout in the rectangle. OnBuilt has to run first, since
 * it fills in the style that layout and drawing depend on.
 */
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Codecs.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyles.h"

namespace Engine {

/// By its name.
template <>
struct Codec<const TextStyle*> {
    static void Read(const TextStyle*& target, const Value& value, const Reader& reader) {
        const auto& styles = TextStyles::Get().styles;
        const auto found = value.Is<std::string>() ? styles.find(value.As<std::string>()) : styles.end();
        if (found == styles.end()) return reader.Expected("a style of Config/TextStyles", value);
        // The target points into the map that the TextStyles asset owns; nothing is copied. After
        // an unknown name it keeps its earlier value.
        target = &found->second;
    }
    static Value Write(const TextStyle* /*source*/) { return {}; }
};

namespace {

/// Stands for "the style's" until the text is built.
constexpr Color kNoColorGiven{-1, -1, -1, 1};
// In ems.
constexpr float kUnderlineTop = -0.11F;
constexpr float kUnderlineBottom = -0.17F;

/// Where the layout's origin lies in the rectangle.
Vec2 OriginIn(const Area& bounds, const Anchors& align, const TextLayout& layout) {
    // Letters hang down from the layout's origin, so it is raised by the share of the height that
    // belongs above the anchor: none at 1, half at 0.5, all of it at 0.
    return bounds.At(align.Center()) + Vec2(0, layout.Size().y * (1 - align.Center().y));
}

const TextLayout::Letter* LinkLetterAt(const TextLayout& layout, Vec2 point) {
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // Boxes span the full height of their line, so a point just above or below the ink still
        // hits. The result points into the layout and holds only until its next update.
        if (letter.emphasis.link && letter.box.Contains(point)) return &letter;
    }
    return nullptr;
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    fields.Add("text", &Text::_text);
    fields.Add("style", &Text::_style);
    fields.Add("font", &Text::_font);
    fields.Add("size", &Text::_size);
    fields.Add("align", &Text::_align);
    fields.Add("wrap", &Text::_wrap);
    fields.Add("tags", &Text::_tags);
    fields.Add("fitWidth", &Text::_fitWidth);
    fields.Add("fitHeight", &Text::_fitHeight);
}

std::string Text::Escape(std::string_view plain) {
    return ReplaceAll(plain, "<", "<lt>");
}

Text::Text() : _layout(std::make_unique<TextLayout>()) {
    SetColor(kNoColorGiven);
}

Text::~Text() = default;

void Text::SetNumber(long long number) {
    // The digits are formatted in a buffer within format_int, and the assignment reuses the room
    // that the text already has.
    _text = fmt::format_int(number).c_str();
}

std::u32string Text::ShownText() const {
    std::u32string shown;
    for (const TextLayout::Letter& letter : LaidOut(Bounds()).Letters()) shown += letter.glyph.code;
    return shown;
}

Vec2 Text::TextSize() const {
    return LaidOut(Bounds()).Size();
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const Area bounds = Bounds();
    const TextLayout& layout = LaidOut(bounds);
    const auto* letter = LinkLetterAt(layout, ToLocal(screenPoint) - OriginIn(bounds, _align, layout));
    if (!letter) return std::nullopt;
    // The id is a view into the layout's own markup, so it is copied before a listener can change
    // the text.
    return std::string(*letter->emphasis.link);
}

std::optional<Vec2> Text::PointOfLink(std::string_view id) const {
    const Area bounds = Bounds();
    const TextLayout& layout = LaidOut(bounds);
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // A letter outside a link has no id and so differs from every id, even an empty one.
        if (letter.emphasis.link != id) continue;
        return PlacementOf(Owner()).Apply(OriginIn(bounds, _align, layout) + letter.box.Center());
    }
    return std::nullopt;
}

void Text::OnBuilt() {
    // The style comes first because the font, size and color fall back to it.
    if (!_style) _style = &TextStyles::Get().Default();
    if (!_font) _font = _style->font;
    if (_size <= 0) _size = _style->size;
    // A negative red marks a color that was not given. The alpha set so far is kept and scales the
    // style's own.
    if (GetColor().r < 0) SetColor(_style->color * kWhite.WithAlpha(GetColor().a));
}

void Text::Draw(Painter& painter, const Look& look, const Area& bounds) const {
    if (GetColor().a <= 0 || !_style) return;
    const TextLayout& layout = LaidOut(bounds);
    const Placement space = look.Shown();
    const Vec2 origin = OriginIn(bounds, _align, layout);
    // The text's alpha also fades outlines and letters colored by a tag, so that all of it fades
    // together.
    const Color fade = kWhite.WithAlpha(GetColor().a);

    // Each layer goes over all letters before the next begins, so that the outline of one letter
    // never covers the face of its neighbour.
    const auto drawLayer = [&](float outline, float drop, bool isFace) {
        for (const TextLayout::Letter& letter : layout.Letters()) {
            // Ink, outline and shadow can reach beyond the box, so a letter is skipped only when
            // even a margin of its own size lies outside the clip.
            const Area reach{origin + letter.box.min - letter.size, origin + letter.box.max + letter.size};
            if (letter.glyph.code == U'\n' || space.Apply(reach).Intersection(look.clip).IsEmpty()) continue;

            const Vec2 pen = origin + letter.pen - Vec2(0, drop * letter.size);
            const Color face = letter.emphasis.color ? *letter.emphasis.color * fade : GetColor();
            // This stands before the test for blanks, so that the line runs on under spaces.
            if (isFace && letter.emphasis.underlined) {
                painter.Fill({pen + Vec2(0, kUnderlineBottom * letter.size),
                              pen + Vec2(letter.box.Size().x, kUnderlineTop * letter.size)},
                             face, look);
            }
            if (letter.IsBlank()) continue;
            painter.DrawGlyph({letter.glyph.font, letter.glyph.code, letter.size, outline},
                              {space.Apply(pen), space.right, space.up}, isFace ? face : _style->outlineColor * fade,
                              look);
        }
    };
    // The shadow is as thick as the outline and lies lower by so many ems; at size 20, a shadow of
    // 0.1 drops by 2 units.
    if (_style->shadow > 0) drawLayer(_style->outline, _style->shadow, false);
    if (_style->outline > 0) drawLayer(_style->outline, 0, false);
    drawLayer(0, 0, true);
}

void Text::Arrange(const Area& bounds) {
    if (!_fitWidth && !_fitHeight) return;
    const auto rect = GetComponent<AnchoredRect>();
    if (!rect) return;
    // A fitted axis is laid out without a limit, so the size found does not depend on the length
    // about to be set. Fitting the height alone still wraps at the current width.
    const Vec2 size = LaidOut(bounds).Size();
    if (_fitWidth) rect->SetLength(0, size.x);
    if (_fitHeight) rect->SetLength(1, size.y);
}

bool Text::Blocks(Vec2 local) const {
    if (BlocksTouches()) return true;
    // Spares texts without links the layout. Escaped text cannot match, since its bracket is
    // followed by "lt>".
    if (Markup().find("<link") == std::string::npos) return false;
    const Area bounds = Bounds();
    const TextLayout& layout = LaidOut(bounds);
    return LinkLetterAt(layout, local - OriginIn(bounds, _align, layout)) != nullptr;
}

void Text::OnPointerClick(const PointerEvent& event) {
    // The point where the press began decides, not the one where it was released.
    if (const auto link = LinkAt(event.pressPosition)) onLinkClicked.Raise(*link);
}

const TextLayout& Text::LaidOut(const Area& bounds) const {
    // Before OnBuilt there may be no style; the layout is then still empty.
    if (!_style) return *_layout;
    _layout->Update(Markup(), {.font = (_font ? _font : _style->font).Get(),
                               .size = _size,
                               .lineHeight = _style->lineHeight,
                               .letterSpacing = _style->letterSpacing,
                               .limit = {_fitWidth ? 0 : bounds.Size().x, _fitHeight ? 0 : bounds.Size().y},
                               .alignment = _align.Center().x,
                               .wrap = _wrap,
                               .tags = _tags});
    return *_layout;
}

}  // namespace Engine
