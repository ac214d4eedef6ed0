#pragma once

#include <glm/mat3x3.hpp>

#include <initializer_list>
#include <vector>

#include "engine/render/Bounds.h"

namespace Engine {

/// A polygon of a mesh that is being composed. It need be neither convex nor quite flat.
struct Face {
    struct Corner {
        Vec3 position;
        Color color{};
    };

    Face() = default;
    Face(std::initializer_list<Vec3> points);

    /// Points outwards, and is twice the area long.
    Vec3 AreaNormal() const;
    void Flip();

    std::vector<Corner> corners;
    float glow = 0;
    /// Faces that share a group other than 0 are shaded as one curved surface.
    int smoothGroup = 0;
    /// Which ring of a turned shape it belongs to, from the bottom.
    int band = 0;
};

using Faces = std::vector<Face>;

Bounds BoundsOf(const Faces& faces);
/// The faces keep facing outwards, also under a matrix that mirrors.
void Place(Faces& faces, const glm::mat3& matrix, const Vec3& offset = {});

template <class Visit>
void ForEachCorner(Faces& faces, Visit visit) {
    for (Face& face : faces) {
        for (Face::Corner& corner : face.corners) visit(corner);
    }
}

}  // namespace Engine
