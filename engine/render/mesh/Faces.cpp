/*
 * Builds and measures single polygons and moves lists of them; the order of the corners alone
 * tells which way a face looks.
 */
#include "engine/render/mesh/Faces.h"

#include <algorithm>

namespace Engine {

Face::Face(std::initializer_list<Vec3> points) {
    corners.reserve(points.size());
    for (const Vec3& point : points) {
        // Drops repeated points, so a quad with two equal neighbouring corners becomes a triangle.
        if (corners.empty() || (point != corners.back().position && point != corners.front().position)) {
            corners.push_back({point});
        }
    }
}

Vec3 Face::AreaNormal() const {
    Vec3 sum;
    for (std::size_t index = 2; index < corners.size(); ++index) {
        const Vec3& origin = corners.front().position;
        // The triangles fan out from the first corner; in a concave face the surplus ones count
        // negatively and cancel.
        sum += glm::cross(corners[index - 1].position - origin, corners[index].position - origin);
    }
    return sum;
}

void Face::Flip() {
    std::ranges::reverse(corners);
}

Bounds BoundsOf(const Faces& faces) {
    Bounds bounds;
    for (const Face& face : faces) {
        for (const Face::Corner& corner : face.corners) bounds.Add(corner.position);
    }
    return bounds;
}

void Place(Faces& faces, const glm::mat3& matrix, const Vec3& offset) {
    ForEachCorner(faces, [&](Face::Corner& corner) { corner.position = matrix * corner.position + offset; });
    // A mirroring matrix reverses the winding, so it is turned back.
    if (glm::determinant(matrix) < 0) std::ranges::for_each(faces, &Face::Flip);
}

}  // namespace Engine
