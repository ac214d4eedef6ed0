/*
 * Wraps one Detour tile and the query that searches it. Nearest turns a point into a polygon with
 * a point on it, FindRoute links two such places by a chain of polygons, and Straighten pulls that
 * chain into corners, so a path needs the three in that order. Straighten writes to the single
 * corner buffer of the mesh, so its result must be used or copied before it is called again.
 */
#include "engine/navigation/DetourMesh.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int kSearchNodes = 4096;
constexpr float kFirstReach = 1;

}  // namespace

DetourMesh::DetourMesh(dtNavMeshCreateParams& polygons)
    : _low(glm::make_vec3(polygons.bmin)), _high(glm::make_vec3(polygons.bmax)) {
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&polygons, &data, &size) || dtStatusFailed(_native.init(data, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(_query.init(&_native, kSearchNodes))) {
        throw std::runtime_error("the navigation mesh has too many corners");
    }
}

DetourMesh::Place DetourMesh::Nearest(const Vec3& point) const {
    Place place;
    const auto search = [&](float reach) {
        _query.findNearestPoly(&point.x, glm::value_ptr(Vec3(reach)), &_filter, &place.polygon, &place.point.x);
    };
    // Detour only looks within a box. What it finds there bounds how far the true nearest can be.
    search(kFirstReach);
    if (!place.polygon) {
        // By the triangle inequality this reach is at least the distance to the farthest point of
        // the mesh's bounds, so the box covers them all.
        search(glm::distance(point, _low) + glm::distance(_low, _high));
    } else if (const float distance = glm::distance(point, place.point); distance > kFirstReach) {
        // A box reaches farther at its corners than straight ahead: a hit 1.5 away in a corner may
        // hide a point 1.2 away along one axis, outside the first box.
        search(distance);
    }
    return place;
}

DetourMesh::Route DetourMesh::FindRoute(const Place& from, const Place& to) const {
    Route route;
    _query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &_filter, route.polygons.data(), &route.count,
                    kLongestRoute);
    // Without a path, for example when a place has no polygon, the route ends where it starts.
    if (route.count == 0) return {{from.polygon}, 1, from};
    route.end.polygon = route.Polygons().back();
    _query.closestPointOnPoly(route.end.polygon, &to.point.x, &route.end.point.x, nullptr);
    return route;
}

std::span<const Vec3> DetourMesh::Straighten(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &_corners.front().x,
                            nullptr, nullptr, &count, static_cast<int>(_corners.size()));
    return {_corners.data(), static_cast<std::size_t>(count)};
}

float LengthOf(std::span<const Vec3> corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace Engine
