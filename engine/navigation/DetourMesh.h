#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// A navigation mesh as Detour has it, with its searches. For this folder only; others use NavMesh.h.
class DetourMesh {
public:
    /// What the corridor of an agent in a crowd holds.
    static constexpr int kLongestRoute = 255;
    using Corners = std::array<Vec3, kLongestRoute + 2>;

    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    /// The polygons that a path crosses.
    struct Route {
        std::span<const dtPolyRef> Polygons() const { return {polygons.data(), static_cast<std::size_t>(count)}; }

        std::array<dtPolyRef, kLongestRoute> polygons{};
        int count = 0;
        /// The goal, or the nearest point to it that can be reached.
        Place end;
    };

    /// Throws `std::runtime_error` when Detour refuses the polygons.
    explicit DetourMesh(dtNavMeshCreateParams& polygons);

    dtNavMesh& Native() { return _native; }
    dtNavMeshQuery& Query() { return _query; }
    /// However far away it is.
    Place Nearest(const Vec3& point) const;
    Route FindRoute(const Place& from, const Place& to) const;
    /// The shortest line through these polygons, both ends included. It lasts until the next call.
    std::span<const Vec3> Straighten(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons);

private:
    dtNavMesh _native;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    Vec3 _low;
    Vec3 _high;
    Corners _corners;
};

float LengthOf(std::span<const Vec3> corners);

}  // namespace Engine
