#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/Curve.h"

namespace Engine {

enum class Interpolation : std::uint8_t { Smooth, Linear, Step };

/// One number over a pass of a clip.
struct AnimationAxis {
    float Evaluate(float progress) const;

    /// With further keys before 0 and after 1 that shape its ends.
    Curve curve;
    Interpolation interpolation = Interpolation::Smooth;
    bool wraps = false;
    /// The fraction of a pass by which it lags.
    float shift = 0;
    float factor = 1;
    /// Added to the field's own value.
    bool relative = false;
};

/// What a clip does to one property of one object.
struct AnimationTrack {
    /// A path from the animator's object, which itself is ".".
    std::string object;
    /// "position", "rotation", "scale", "active" or "Component.field".
    std::string property;
    std::array<std::optional<AnimationAxis>, 4> axes{};
    /// A figure may lack the object.
    bool optional = false;
};

}  // namespace Engine
