#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// A sprite or a glyph as pixels, the top row first.
struct Bitmap {
    /// The colour is multiplied by the alpha.
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(Index(0, rows)) {}
    /// Copies the surface and frees it. Null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    /// A piece of it; what lies beyond its edges is transparent.
    Bitmap Cut(int left, int top, int newWidth, int newHeight) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace Engine
