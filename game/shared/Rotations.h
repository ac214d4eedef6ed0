#pragma once

#include "engine/core/Math.h"

namespace Game {

/// Normalised linear interpolation, the shorter way round; `t` is clamped to 0..1.
inline Engine::Quat Nlerp(const Engine::Quat& from, const Engine::Quat& to, float t) {
    const float share = Engine::Clamp01(t);
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

/// Degrees to the right of z.
inline float YawOf(const Engine::Vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace Game
