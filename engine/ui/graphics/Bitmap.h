#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// A sprite or a glyph as pixels: four bytes each (red, green, blue, alpha), multiplied by alpha, top row first.
struct Bitmap {
    static constexpr int kBytesPerPixel = 4;

    /// Copies the surface and frees it. Null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Engine
