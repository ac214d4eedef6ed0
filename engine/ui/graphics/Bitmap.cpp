/*
 * Turns SDL surfaces into tightly packed pixels with premultiplied colour, and copies rectangles
 * out of them.
 */
#include "engine/ui/graphics/Bitmap.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Owns the surface from here on, so every return below frees it.
    const Surface given(surface, SDL_FreeSurface);
    if (!given) return {};
    const Surface plain(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!plain) return {};

    Bitmap bitmap(plain->w, plain->h);
    // Goes row by row, since the surface's pitch may be wider than its pixels.
    for (int y = 0; y < plain->h; ++y) {
        std::memcpy(&bitmap.At(0, y),
                    static_cast<const char*>(plain->pixels) + static_cast<std::ptrdiff_t>(y) * plain->pitch,
                    static_cast<std::size_t>(plain->w) * sizeof(Pixel));
    }
    for (Pixel& pixel : bitmap.pixels) {
        // The division rounds down: 200 at alpha 128 becomes 25600 / 255 = 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(*channel * pixel.a / UINT8_MAX);
        }
    }
    return bitmap;
}

Bitmap Bitmap::Cut(int left, int top, int newWidth, int newHeight) const {
    Bitmap piece(newWidth, newHeight);
    // With `left` at -1, x starts at 1 and reads column 0; the piece's own column 0 stays
    // transparent.
    for (int y = std::max(0, -top); y < std::min(newHeight, height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(newWidth, width - left); ++x)
            piece.At(x, y) = At(left + x, top + y);
    }
    return piece;
}

}  // namespace Engine
