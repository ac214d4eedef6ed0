/*
 * Stores an image as rows of four bytes a pixel, bottom row first, and can read a pixel, paste
 * another picture or save a PNG. Pixel positions become byte positions through one checked
 * function, which throws outside the picture.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kFullByte = 255;
constexpr int kBitsPerPixel = 32;

}  // namespace

Picture::Picture(PixelSize size)
    : _size(size), _bytes(static_cast<std::size_t>(size.width) * size.height * kChannels) {}

Color Picture::At(int x, int y) const {
    const std::size_t offset = Offset(x, y);
    const auto channel = [&](std::size_t index) { return static_cast<float>(_bytes[offset + index]) / kFullByte; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::Paste(const Picture& other, int x, int y) {
    // Called only for its check of the top right pixel, so that a picture too large throws before
    // a row is copied. A negative corner is caught by the same check in the first row.
    Offset(x + other._size.width - 1, y + other._size.height - 1);
    for (int row = 0; row < other._size.height; ++row) {
        std::copy_n(&other._bytes[other.Offset(0, row)], other._size.width * kChannels, &_bytes[Offset(x, y + row)]);
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const int pitch = _size.width * kChannels;
    std::vector<std::uint8_t> topFirst(_bytes.size());
    for (int row = 0; row < _size.height; ++row) {
        // PNG rows run from the top, so the order is reversed: of 3 rows, row 0 goes to row 2.
        std::copy_n(&_bytes[Offset(0, row)], pitch, &topFirst[Offset(0, _size.height - 1 - row)]);
    }
    // The surface borrows the pixels of `topFirst`, which must therefore outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), _size.width, _size.height, kBitsPerPixel, pitch,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

std::size_t Picture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.width || y >= _size.height) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside the picture.", x, y));
    }
    // In a picture 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
    return (static_cast<std::size_t>(y) * _size.width + x) * kChannels;
}

}  // namespace Engine
