#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace Engine {

/// What a camera sees in one frame.
struct View {
    /// `tangents` are those of half the horizontal and half the vertical angle.
    static View Perspective(const Vec3& eye, const Quat& rotation, Vec2 tangents, float nearClip, float farClip);

    /// False only when the box is wholly outside.
    bool Sees(const Bounds& bounds) const;

    Vec3 eye;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    Vec2 tangents{1};
    /// From the world to clip space.
    Mat4 viewProjection{};
    /// Facing inwards.
    std::array<Vec4, 6> planes{};
};

}  // namespace Engine
