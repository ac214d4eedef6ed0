#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    float glow = 0;
};

/// Triangles. For corners a, b and c, cross(b - a, c - a) points outwards.
struct Geometry {
    std::size_t TriangleCount() const { return indices.size() / 3; }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

}  // namespace Engine
