#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Area.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Markup.h"

namespace Engine {

/// Breaks a text into lines and places its letters. It works only when the text or the settings have changed.
class TextLayout {
public:
    struct Settings {
        const Font* font = nullptr;
        float size = 0;
        float lineHeight = 1;
        float letterSpacing = 0;
        /// The room that the text shrinks to fit; 0 leaves an axis unlimited.
        Vec2 limit{0};
        /// From 0 for left to 1 for right.
        float alignment = 0;
        bool wrap = true;
        bool tags = true;

        bool operator==(const Settings&) const = default;
    };

    struct Letter {
        Font::Glyph glyph{};
        Emphasis emphasis;
        /// Against the letter before it, in ems.
        float kerning = 0;
        // In interface units, from the top of the text where its lines are aligned.
        Vec2 pen{0};
        float size = 0;
        Area box{};

        bool IsBlank() const { return glyph.code == U' ' || glyph.code == U'\t' || glyph.code == U'\n'; }
    };

    TextLayout();

    void Update(std::string_view markup, const Settings& settings);
    const std::vector<Letter>& Letters() const { return _letters; }
    Vec2 Size() const { return _size; }

private:
    void ReadLetters();
    /// False when the text does not fit at this size without a word being split.
    bool BreakLines(float size);
    /// Places as many letters as fit in a line, and gives the index after the last.
    std::size_t FillLine(std::size_t first, float size, bool& splitsWord);
    void FinishLine(std::size_t first, std::size_t end);

    std::string _markup;
    Settings _settings;
    std::vector<Letter> _letters;
    Vec2 _size{0};
};

}  // namespace Engine
