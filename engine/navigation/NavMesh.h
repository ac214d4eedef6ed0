#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class DetourMesh;

struct NavPath {
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
    /// False when the goal cannot be reached: the path then ends as near to it as it gets.
    bool complete = false;

    float Length() const;
};

/// Where agents can walk. A `NavMeshSurface` builds it.
class NavMesh {
public:
    explicit NavMesh(std::shared_ptr<DetourMesh> mesh) : _mesh(std::move(mesh)) {}

    /// None when the mesh has no point within that distance.
    std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance) const;
    /// The way between the points of the mesh that are nearest to these two.
    NavPath FindPath(const Vec3& from, const Vec3& to) const;

private:
    std::shared_ptr<DetourMesh> _mesh;
};

}  // namespace Engine
