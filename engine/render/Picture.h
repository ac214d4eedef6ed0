#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace Engine {

/// Pixels in memory. Like the screen's, they count from the bottom left.
class Picture {
public:
    static constexpr int kChannels = 4;

    /// Wholly transparent.
    explicit Picture(PixelSize size);

    PixelSize Size() const { return _size; }
    /// Throws `std::out_of_range` outside the picture.
    Color At(int x, int y) const;
    /// Red, green, blue and alpha, the bottom row first.
    std::uint8_t* Bytes() { return _bytes.data(); }

    /// Copies another picture, which must fit, with its bottom left corner at that pixel.
    void Paste(const Picture& other, int x, int y);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Offset(int x, int y) const;

    PixelSize _size;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
