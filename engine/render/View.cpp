/*
 * Builds a camera's matrix and six frustum planes, and tests boxes against those planes.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

View View::Perspective(const Vec3& eye, const Quat& rotation, Vec2 tangents, float nearClip, float farClip) {
    View view{eye, rotation * kRight, rotation * kUp, rotation * kForward, tangents};
    const Vec2 half = tangents * nearClip;
    // Moves the eye to the origin, undoes the rotation, then projects left-handed with depths from
    // -1 to 1.
    view.viewProjection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
                          glm::translate(glm::mat4_cast(glm::inverse(rotation)), -eye);
    // GLM indexes columns, hence the transpose. A point is inside when -w <= x <= w, and likewise
    // for y and z, so each plane is the last row plus or minus another.
    const Mat4 rows = glm::transpose(view.viewProjection);
    view.planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    return view;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() / 2.0F;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the box's farthest point along the normal. For x + 5 >= 0, a centre at -6 with
        // half size 2 gives -6 + 2 + 5 = 1, so it is seen. Only the sign matters, so the planes
        // needn't be normalised.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace Engine
