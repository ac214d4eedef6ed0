#pragma once

#include <cstdint>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InOutSine,
    OutQuad,
    OutBack,
};

/// Takes 0 to 0 and 1 to 1. The back ease leaves that range on the way.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
