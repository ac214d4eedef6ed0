#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Curve.h"

namespace Engine {

enum class Interpolation { Smooth, Linear, Step };

/// One number over a pass of a clip.
struct AnimationAxis {
    float Evaluate(float progress) const;

    /// With further keys before 0 and after 1 that shape its ends.
    Curve curve;
    Interpolation interpolation = Interpolation::Smooth;
    /// Added to the progress, for a copy that is out of step.
    float shift = 0;
    float factor = 1;
    /// Added to the field's own value.
    bool relative = false;
};

/// What a clip does to one property of one object.
struct AnimationTrack {
    /// A path below the animator's object; empty for that object itself.
    std::string object;
    /// "position", "rotation", "scale", "active" or "Component.field".
    std::string property;
    std::array<std::optional<AnimationAxis>, 4> axes;
};

/// Reads a clip's member "tracks", with its copies worked out.
std::vector<AnimationTrack> ReadTracks(const ValueMap& tracks, bool loop, const Reader& reader);

}  // namespace Engine
