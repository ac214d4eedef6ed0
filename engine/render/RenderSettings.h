#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Linear, by the distance from the camera. While it is on, its colour is also the sky's at the horizon.
struct Fog {
    bool enabled = false;
    float startDistance = 8;
    float endDistance = 20;
    Color color{0.62F, 0.70F, 0.80F};
};

/// What game code sets of the picture: `Slot<RenderSettings>()`. Sun, ambient light and sky are an `Environment`'s.
struct RenderSettings {
    Fog fog;
    /// From -100, grey, through 0, unchanged, to 100, twice as colourful. An enabled `PostProcessVolume` adds its own.
    float saturation = 0;
    /// Left off all the same on a screen too large for a machine without a GPU.
    bool smoothEdges = true;
};

}  // namespace Engine
