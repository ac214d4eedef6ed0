/*
 * Joins meshes into one list of world-space vertices and indices. Add applies pose and surface to
 * each vertex on the CPU, so meshes with different materials need no change of state between them.
 * Upload copies the lists to an array and leaves them filled until Clear.
 */
#include "engine/render/passes/MeshBatch.h"

#include <glm/mat3x3.hpp>

namespace Engine {

// The last attribute takes three floats from glow on, which are glow, fog and dissolve, so these
// must stay adjacent and in this order.
Gl::VertexArray MeshBatch::MakeArray() {
    return {sizeof(Vertex),
            {{3, GL_FLOAT, offsetof(Vertex, position)},
             {3, GL_FLOAT, offsetof(Vertex, normal)},
             {4, GL_FLOAT, offsetof(Vertex, color)},
             {3, GL_FLOAT, offsetof(Vertex, glow)}}};
}

void MeshBatch::Add(const MeshItem& item) {
    const auto& [geometry, pose, surface] = item;
    const bool mirrored = IsMirrored(pose);
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // The cross products of its columns, used for normals below, equal the inverse transpose times
    // the determinant but need no division, so a scale of 0 on one axis still works. Mirroring
    // makes the determinant negative, hence the -1.
    const glm::mat3 matrix(axes[0] * pose.scale.x, axes[1] * pose.scale.y, axes[2] * pose.scale.z);
    // The shader brings normals back to length 1.
    const glm::mat3 normalMatrix = glm::mat3(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                                             glm::cross(matrix[0], matrix[1])) *
                                   (mirrored ? -1.0F : 1.0F);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const MeshVertex& vertex : geometry->vertices) {
        const Color color = vertex.color * surface.color;
        // With colour 0.8 and alpha 0.5, an opaque surface stores 0.8 and 1, an additive one 0.4
        // and 0, and another blend 0.4 and 0.5.
        const float alpha = surface.blend == Blend::Opaque ? 1 : color.a;
        vertices.push_back({matrix * vertex.position + pose.position, normalMatrix * vertex.normal,
                            Vec4(color.r, color.g, color.b, surface.blend == Blend::Additive ? 0 : 1) * alpha,
                            std::max(vertex.glow, surface.glow), surface.fog, surface.dissolve});
    }
    const auto offset = [first](std::uint32_t index) { return first + index; };
    // Read backwards, 0 1 2 becomes 2 1 0, which turns each triangle over and undoes the
    // mirroring.
    if (mirrored) {
        std::transform(geometry->indices.rbegin(), geometry->indices.rend(), std::back_inserter(indices), offset);
    } else {
        std::ranges::transform(geometry->indices, std::back_inserter(indices), offset);
    }
}

void MeshBatch::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBatch::Upload(Gl::VertexArray& array, GLenum usage) const {
    array.SetVertices(vertices, usage);
    array.SetIndices(indices, usage);
}

}  // namespace Engine
