/*
 * Finds the axis-aligned box around a box that has been scaled, turned and moved.
 */
#include "engine/render/Bounds.h"

#include "engine/scene/Transform.h"

namespace Engine {

Bounds Bounds::Placed(const Pose& pose) const {
    // An empty box reports a centre and size of 0, and would otherwise become a point at the
    // pose's position.
    if (IsEmpty()) return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = glm::abs(pose.scale) * Size() / 2.0F;
    // Sums how far each turned half side reaches along each axis, without visiting corners: half
    // sides (1, 2, 3) turned 90 degrees about z reach (2, 1, 3).
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 center = pose.Apply(Center());
    return {center - reach, center + reach};
}

}  // namespace Engine
