/*
 * Opens a font through SDL_ttf, and gives measures in ems and glyphs as bitmaps in pixels. A Face
 * holds two handles to one file: one stays unhinted at the measuring size, the other is opened at
 * the first rasterisation and resized for each glyph, so drawing does not disturb the measures.
 * GlyphFor settles which font and character stand in for a code. The other methods use the face
 * unchecked, so OnLoad must have succeeded first.
 */
#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <optional>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Bitmap.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

/// Where the font packages put their files. The assets folder is tried first.
constexpr const char* kInstalledFonts = "/usr/share/fonts/opentype";
/// Measures come in whole pixels, so they are taken at a size where those are fine enough.
constexpr int kMeasuringSize = 1000;
constexpr std::size_t kAsciiCount = 128;
constexpr std::array kReplacements{kReplacementCharacter, U'\u25A1'};

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t code) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, code, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

float ToEms(int measured) {
    return static_cast<float>(measured) / kMeasuringSize;
}

/// Cuts a bitmap down to its ink and one clear pixel around that, and moves `topLeft` along.
Bitmap Trim(const Bitmap& bitmap, Vec2& topLeft) {
    glm::ivec2 min(bitmap.width, bitmap.height);
    // Stays -1 if there is no ink, as for a space; an inked pixel raises it to at least 1.
    glm::ivec2 max(-1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            // The margin may lie outside the bitmap: ink in column 0 gives -1, which Cut fills
            // with transparent pixels.
            min = glm::min(min, {x - 1, y - 1});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    if (max.x < 0) return {};
    // Rows count downwards but `topLeft` has y upwards, so cutting three rows off the top lowers
    // it by 3.
    topLeft += Vec2(min.x, -min.y);
    return bitmap.Cut(min.x, min.y, max.x - min.x + 1, max.y - min.y + 1);
}

}  // namespace

/// The open font file, and what has been measured in it.
class Font::Face {
public:
    explicit Face(std::string file) : _file(std::move(file)), _measuring(Open()) {
        if (_measuring) TTF_SetFontHinting(_measuring.get(), TTF_HINTING_NONE);
    }

    bool IsOpen() const { return _measuring != nullptr; }
    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(_measuring.get(), code) != 0; }
    Metrics Measure(char32_t code) const { return MetricsOf(_measuring.get(), code); }

    /// The library applies a modern font's kerning only within a text, so it is read off the width of the pair.
    float Kerning(char32_t left, char32_t right) {
        // Both codes index the table and must fit into one UTF-8 byte each, so pairs beyond ASCII
        // get no kerning.
        if (left >= kAsciiCount || right >= kAsciiCount) return 0;
        // Empty means not yet measured, which differs from a measured kerning of 0.
        std::optional<float>& known = _kerning[left][right];
        if (!known) {
            const std::array pair{static_cast<char>(left), static_cast<char>(right), '\0'};
            int width = 0;
            TTF_SizeUTF8(_measuring.get(), pair.data(), &width, nullptr);
            const Metrics first = Measure(left);
            const Metrics second = Measure(right);
            // Subtracts the width that the pair would have without kerning. With advances of 600
            // and 500, no overhang and a measured width of 1060, the kerning is -40, or -0.04 em.
            known = ToEms(width - (first.advance - std::min(first.left, 0) + std::max(second.advance, second.right)));
        }
        return *known;
    }

    Bitmap Rasterize(char32_t code, int size, int outline, Vec2& topLeft) {
        if (!_drawing) _drawing = Open();
        TTF_Font* font = _drawing.get();
        if (!font) return {};
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        // The handle is reused, so the last call's outline is cleared before measuring; the new
        // one is then added by hand to `topLeft`.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, size);
        const Metrics metrics = MetricsOf(font, code);
        // Relative to the pen on the baseline: a left of -2 with an outline of 3 starts at -5.
        topLeft = Vec2(std::min(metrics.left, 0) - outline, std::max(metrics.top, TTF_FontAscent(font)) + outline);
        TTF_SetFontOutline(font, outline);
        constexpr SDL_Color kInk{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
        return Trim(Bitmap::Take(TTF_RenderGlyph32_Blended(font, code, kInk)), topLeft);
    }

private:
    /// The library counts those who start it.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Handle Open() const { return {TTF_OpenFont(_file.c_str(), kMeasuringSize), TTF_CloseFont}; }

    // Must stay the first member: the library then starts before the handles open and quits after
    // they close.
    Library _library;
    std::string _file;
    Handle _measuring;
    Handle _drawing{nullptr, TTF_CloseFont};
    std::array<std::array<std::optional<float>, kAsciiCount>, kAsciiCount> _kerning{};
};

void Font::Describe(Fields<Font>& fields) {
    fields.Add("file", &Font::_file).Required();
    fields.Add("bold", &Font::_bold);
    fields.Add("italic", &Font::_italic);
    fields.Add("fallback", &Font::_fallback);
}

Font::Font() = default;
Font::~Font() = default;

Font::Glyph Font::GlyphFor(char32_t code) const {
    // Candidates form the outer loop, so the fallback font is asked for the real character before
    // this font offers a replacement.
    for (const char32_t candidate : {code, kReplacements[0], kReplacements[1]}) {
        for (const Font* font : std::array<const Font*, 2>{this, _fallback.Get()}) {
            if (font && font->_face->Has(candidate))
                return {font, candidate, ToEms(font->_face->Measure(candidate).advance)};
        }
    }
    // The last resort is returned without asking whether the font has it.
    return {this, U'?', ToEms(_face->Measure(U'?').advance)};
}

float Font::Kerning(char32_t left, char32_t right) const {
    return _face->Kerning(left, right);
}

float Font::CapHeight() const {
    return ToEms(_face->Measure(U'H').top);
}

Bitmap Font::Rasterize(char32_t code, int size, int outline, Vec2& topLeft) const {
    return _face->Rasterize(code, size, outline, topLeft);
}

void Font::OnLoad(const Reader& reader) {
    for (const std::filesystem::path& folder :
         {Slot<AssetLibrary>().Folder(), std::filesystem::path(kInstalledFonts)}) {
        // Each attempt replaces the face of the one before, and the first that opens is kept.
        _face = std::make_unique<Face>(folder / _file);
        if (_face->IsOpen()) return;
    }
    reader.At("file").Fail(fmt::format(
        "there is no font \"{}\" among the assets or in {}; scripts/build installs the fonts", _file, kInstalledFonts));
}

}  // namespace Engine
