#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Reads "540x960". Throws `std::invalid_argument` for anything else, or for a size that no screen has.
    static PixelSize Parse(std::string_view text);

    bool operator==(const PixelSize&) const = default;
};

/// What the game is shown on: `Slot<Screen>()`. A window keeps it up to date; without one it is whatever was last set.
class Screen {
public:
    static constexpr PixelSize kDefaultSize{540, 960};
    static constexpr int kDefaultRefreshRate = 60;

    // In pixels, and never less than 1.
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    PixelSize Pixels() const { return _size; }
    Vec2 Size() const { return {_size.width, _size.height}; }
    void SetSize(PixelSize size);

    /// In frames a second.
    int refreshRate = kDefaultRefreshRate;
    /// Refreshes to wait for before a frame is shown; 0 turns vertical sync off.
    int vSyncCount = 1;

private:
    PixelSize _size = kDefaultSize;
};

}  // namespace Engine
