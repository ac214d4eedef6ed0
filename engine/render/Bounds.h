#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace Engine {

struct Pose;

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0F; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    /// Each of the three low bits of `index` picks an end of one axis.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    static constexpr int kCorners = 8;

    void Add(const Vec3& point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// 0 for a point inside.
    float DistanceTo(const Vec3& point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    /// The box around this one once it has been moved, turned and scaled.
    Bounds Placed(const Pose& pose) const;
};

}  // namespace Engine
