#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Takes 0 to 0 and 1 to 1. The back and elastic eases leave that range on the way.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
