/*
 * Reads markup into letters once, then breaks them into lines at smaller and smaller sizes until
 * they fit. FillLine sets each letter's size and horizontal extent, and FinishLine moves the
 * finished line to its place and adds it to the total size. Links in the letters point into the
 * stored markup, so the letters are read anew whenever it is replaced.
 */
#include "engine/ui/text/TextLayout.h"

#include <limits>
#include <span>

namespace Engine {
namespace {

/// Room for any counter, so that one that gains a digit allocates nothing.
constexpr std::size_t kReservedLetters = 15;
constexpr float kShrinkStep = 0.94F;
constexpr int kMostShrinkSteps = 15;
/// In interface units, against rounding when a rectangle was sized to its text.
constexpr float kTolerance = 0.5F;

}  // namespace

TextLayout::TextLayout() {
    _letters.reserve(kReservedLetters);
}

void TextLayout::Update(std::string_view markup, const Settings& settings) {
    if (markup == _markup && settings == _settings) return;
    _markup = markup;
    _settings = settings;
    ReadLetters();
    float size = settings.size;
    // At most 16 sizes are tried, the last about 40% of the first: 30 goes down to roughly 11.9. A
    // text that still does not fit keeps that one.
    for (int step = 0; !BreakLines(size) && step < kMostShrinkSteps; ++step) size *= kShrinkStep;
}

void TextLayout::ReadLetters() {
    _letters.clear();
    MarkupReader reader(_markup, _settings.tags);
    while (const std::optional<char32_t> code = reader.Next()) {
        if (*code == U'\r') continue;
        Letter letter{.emphasis = reader.Current()};
        const Font* font = letter.emphasis.bold ? &_settings.font->Bold() : _settings.font;
        if (letter.emphasis.italic) font = &font->Italic();

        const bool isControl = *code == U'\n' || *code == U'\t';
        // Newlines and tabs borrow the glyph of a space for its advance, then get their own code
        // back for FillLine to act on.
        letter.glyph = font->GlyphFor(isControl ? U' ' : *code);
        if (isControl) letter.glyph.code = *code;
        if (!_letters.empty() && !letter.IsBlank() && !_letters.back().IsBlank()) {
            const Font::Glyph& before = _letters.back().glyph;
            // Kerning pairs exist within one font, so a letter drawn by a fallback gets none
            // against its neighbour.
            if (before.font == letter.glyph.font) letter.kerning = before.font->Kerning(before.code, letter.glyph.code);
        }
        _letters.push_back(letter);
    }
}

bool TextLayout::BreakLines(float size) {
    _size = Vec2(0);
    bool splitsWord = false;
    for (std::size_t first = 0; first < _letters.size();) {
        // The end always lies beyond the first letter, even when that letter is wider than the
        // line, or this loop would not finish.
        const std::size_t end = FillLine(first, size, splitsWord);
        FinishLine(first, end);
        first = end;
    }
    // The space above the first line and below the last may stick out.
    const Vec2 needed = _size - Vec2(0, (_settings.lineHeight - 1) * size) - kTolerance;
    const Vec2 limit = _settings.limit;
    return !splitsWord && (limit.x <= 0 || needed.x <= limit.x) && (limit.y <= 0 || needed.y <= limit.y);
}

std::size_t TextLayout::FillLine(std::size_t first, float size, bool& splitsWord) {
    const bool wraps = _settings.wrap && _settings.limit.x > 0;
    const float width = wraps ? _settings.limit.x + kTolerance : std::numeric_limits<float>::max();
    const bool continues = first > 0 && _letters[first - 1].glyph.code != U'\n';
    // A wrapped line starts at the indent; one after a newline starts at 0 and needs a tab to get
    // there.
    float x = continues ? _letters[first].emphasis.indent * size : 0;
    std::size_t lastBreak = first;

    for (std::size_t index = first; index < _letters.size(); ++index) {
        Letter& letter = _letters[index];
        letter.size = size * letter.emphasis.size;
        if (index > first) x += (letter.kerning + _settings.letterSpacing) * letter.size;
        float end = x + letter.glyph.advance * letter.size;
        // At size 20 with an indent of 1.5, a tab ends at 30, or later if its own advance already
        // leads past that.
        if (letter.glyph.code == U'\t') end = std::max(end, letter.emphasis.indent * size);

        // Blanks may hang over the edge, so a space never starts a line by itself.
        if (end > width && index > first && !letter.IsBlank()) {
            // Letters after the break already have extents from this line; filling the next line
            // overwrites them.
            if (lastBreak > first) return lastBreak;
            // Only a text with a height to keep is better off smaller than split.
            splitsWord = splitsWord || _settings.limit.y > 0;
            return index;
        }
        letter.box.min.x = x;
        letter.box.max.x = x = end;
        if (letter.glyph.code == U'\n') return index + 1;
        // A hyphen at the start of a line is no place to break, which keeps a leading minus with
        // its number.
        if (letter.glyph.code == U' ' || (letter.glyph.code == U'-' && index > first)) lastBreak = index + 1;
    }
    return _letters.size();
}

void TextLayout::FinishLine(std::size_t first, std::size_t end) {
    const std::span line = std::span(_letters).subspan(first, end - first);
    float width = 0;
    float size = 0;
    for (const Letter& letter : line) {
        // Trailing blanks do not count, or they would push centred and right-aligned lines to the
        // left.
        if (!letter.IsBlank()) width = letter.box.max.x;
        size = std::max(size, letter.size);
    }

    // Capitals are centred in the line, whatever room the font leaves above and below them.
    const float height = size * _settings.lineHeight;
    const float top = -_size.y;
    // With size 20, line height 1.5 and capitals of 0.7 em, the line is 30 high and the baseline
    // 22 below its top, which leaves 8 above and below the capitals.
    const float baseline = top - (height + size * _settings.font->CapHeight()) / 2;
    const float shift = -width * _settings.alignment;
    for (Letter& letter : line) {
        letter.box = {{letter.box.min.x + shift, top - height}, {letter.box.max.x + shift, top}};
        letter.pen = {letter.box.min.x, baseline};
    }
    _size = {std::max(_size.x, width), _size.y + height};
}

}  // namespace Engine
