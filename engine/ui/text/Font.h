#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

struct Bitmap;

/// One face of a typeface. Its measures are in ems.
class Font : public Asset {
public:
    /// What draws a character: this font, its fallback, or a replacement mark when neither has it.
    struct Glyph {
        const Font* font = nullptr;
        char32_t code = 0;
        float advance = 0;
    };

    static void Describe(Fields<Font>& fields);
    Font();
    ~Font() override;

    Glyph GlyphFor(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;
    /// The font itself where it has no such variant.
    const Font& Bold() const { return _bold ? *_bold : *this; }
    const Font& Italic() const { return _italic ? *_italic : *this; }

    /// White, at so many pixels to the em, and thickened by `outline` pixels. `topLeft` is set to where the bitmap's
    /// corner lies from the pen.
    Bitmap Rasterize(char32_t code, int size, int outline, Vec2& topLeft) const;

private:
    class Face;

    void OnLoad(const Reader& reader) override;

    std::string _file;
    Ref<Font> _bold;
    Ref<Font> _italic;
    Ref<Font> _fallback;
    std::unique_ptr<Face> _face;
};

}  // namespace Engine
