/*
 * Reads sizes such as 540x960 from text and keeps the screen's current size within its lower
 * limit.
 */
#include "engine/platform/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr int kLongestSide = 8192;

/// 0 unless the whole text is a usable length.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // `from_chars` must stop exactly at the end, so "540px" is refused. Empty text and a number
    // too large for `int` also end there, but leave `side` at 0 and fail the range check.
    return std::from_chars(text.data(), end, side).ptr == end && side > 0 && side <= kLongestSide ? side : 0;
}

}  // namespace

PixelSize PixelSize::Parse(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        // Splits at the first x only: in "540x960x2" the second part is "960x2", which is not a
        // whole number and so refuses the text.
        const PixelSize size{ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
        if (size.width > 0 && size.height > 0) return size;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a size: write it as 540x960, each side from 1 to {}.",
                                            QuoteRefused(text), kLongestSide));
}

void Screen::SetSize(PixelSize size) {
    // Raises a side of 0 to 1, so that code dividing by the size, such as the camera's aspect,
    // never divides by zero.
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    if (size == _size) return;
    _size = size;
}

}  // namespace Engine
