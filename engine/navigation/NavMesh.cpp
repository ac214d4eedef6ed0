/*
 * Answers questions about points and paths by chaining the searches of a shared DetourMesh.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/DetourMesh.h"

namespace Engine {

float NavPath::Length() const {
    return LengthOf(corners);
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance) const {
    const DetourMesh::Place place = _mesh->Nearest(point);
    if (!place.polygon || glm::distance(place.point, point) > maxDistance) return std::nullopt;
    return place.point;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    const DetourMesh::Place start = _mesh->Nearest(from);
    const DetourMesh::Place goal = _mesh->Nearest(to);
    const DetourMesh::Route route = _mesh->FindRoute(start, goal);
    const auto corners = _mesh->Straighten(start.point, route.end.point, route.Polygons());
    // The corners are copied, since the mesh reuses their buffer. With neither end on the mesh
    // both polygons are 0 and would compare equal, so 0 is ruled out before the path counts as
    // complete.
    return {{corners.begin(), corners.end()}, goal.polygon != 0 && route.end.polygon == goal.polygon};
}

}  // namespace Engine
