/*
 * Turns helper shapes into flat lists of coloured world points, two a line and three a triangle.
 * Solid shapes become a geometry first and wire shapes become lines, so the two lists grow in only
 * two places.
 */
#include "engine/render/Gizmos.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/mesh/Shapes.h"
#include "engine/render/mesh/Triangulation.h"

namespace Engine {
namespace {

constexpr int kSphereSides = 12;

}  // namespace

void Gizmos::DrawLine(const Vec3& from, const Vec3& to) {
    // The space and colour are applied now, so changing them later leaves earlier shapes as they
    // were.
    _lines.push_back({space.Apply(from), color});
    _lines.push_back({space.Apply(to), color});
}

void Gizmos::DrawCube(const Vec3& center, const Vec3& size) {
    DrawGeometry(Triangulate(Shapes::Box(size, 0)), {center});
}

void Gizmos::DrawWireCube(const Vec3& center, const Vec3& size) {
    const Bounds box{center - size / 2.0F, center + size / 2.0F};
    for (int corner = 0; corner < Bounds::kCorners; ++corner) {
        for (const int axis : {1, 2, 4}) {
            // An edge starts at the corner that lacks the axis bit, so none is drawn twice: corner
            // 0 starts three, to 1, 2 and 4, while corner 3 starts one, to 7.
            if ((corner & axis) == 0) DrawLine(box.Corner(corner), box.Corner(corner | axis));
        }
    }
}

void Gizmos::DrawSphere(const Vec3& center, float radius) {
    DrawGeometry(Triangulate(Shapes::Sphere(kSphereSides, kSphereSides / 2)), {center, kNoRotation, Vec3(radius)});
}

void Gizmos::DrawMesh(const Mesh& mesh, const Pose& pose) {
    DrawGeometry(mesh.GetGeometry(), pose);
}

void Gizmos::DrawGeometry(const Geometry& geometry, const Pose& pose) {
    for (const std::uint32_t index : geometry.indices) {
        _triangles.push_back({space.Apply(pose.Apply(geometry.vertices[index].position)), color});
    }
}

}  // namespace Engine
