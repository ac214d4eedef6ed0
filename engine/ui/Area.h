#pragma once

#include <glm/common.hpp>

#include "engine/core/Math.h"

namespace Engine {

/// An upright rectangle; y grows upwards.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return At(Vec2(0.5F)); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// Distances inwards from four edges. In data: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Area Shrink(const Area& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
};

/// Where a rectangle's corners hang in its parent's, as fractions of that.
/// In data: a name such as "top-left" or "stretch", `[x, y]` or `[left, bottom, right, top]`.
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};

    Vec2 Center() const { return (min + max) / 2.0F; }
};

/// How a flat space lies on the screen.
struct Placement {
    Vec2 origin{0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The smallest upright area around a placed one.
    Area Apply(const Area& area) const;
    /// Not a number when the space is flattened to a line, so that no area contains the result.
    Vec2 Inverse(Vec2 screenPoint) const;
    /// Pixels to a unit, along each axis.
    Vec2 Scale() const { return {glm::length(right), glm::length(up)}; }
};

}  // namespace Engine
