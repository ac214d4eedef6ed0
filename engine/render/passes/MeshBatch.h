#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A mesh as it is to be drawn.
struct MeshItem {
    const Geometry* geometry = nullptr;
    Pose pose{};
    Surface surface{};
};

/// Meshes with any materials, moved into the world and joined, so that one call draws them.
struct MeshBatch {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// Multiplied by its alpha, which is 0 for light that is added.
        Vec4 color;
        float glow;
        float fog;
        float dissolve;
    };

    /// An empty array with the layout of `Vertex`.
    static Gl::VertexArray MakeArray();

    void Add(const MeshItem& item);
    void Clear();
    void Upload(Gl::VertexArray& array, GLenum usage) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Such a pose turns a mesh inside out, unless its triangles are turned as well.
inline bool IsMirrored(const Pose& pose) {
    return pose.scale.x * pose.scale.y * pose.scale.z < 0;
}

}  // namespace Engine
