/*
 * Maps areas and points between a flat space and the screen.
 */
#include "engine/ui/Area.h"

#include <limits>

namespace Engine {

Area Placement::Apply(const Area& area) const {
    const Vec2 center = Apply(area.Center());
    // Absolute values keep the reach positive under rotation: a 10 by 4 area turned a quarter
    // reaches 2 sideways and 5 upwards.
    const Vec2 reach = (glm::abs(right) * area.Size().x + glm::abs(up) * area.Size().y) / 2.0F;
    return {center - reach, center + reach};
}

Vec2 Placement::Inverse(Vec2 screenPoint) const {
    const float determinant = right.x * up.y - right.y * up.x;
    // Parallel or zero axes have no inverse.
    if (determinant == 0) return Vec2(std::numeric_limits<float>::quiet_NaN());
    const Vec2 offset = screenPoint - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / determinant;
}

}  // namespace Engine
