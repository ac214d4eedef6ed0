#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/Recipe.h"

namespace Testing {

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Of a plain tone, by counting its rises through zero.
inline float Hertz(std::span<const float> samples) {
    float rises = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        if (samples[index - 1] < 0 && samples[index] >= 0) ++rises;
    }
    return rises * Engine::kSampleRate / static_cast<float>(samples.size());
}

}  // namespace Testing
