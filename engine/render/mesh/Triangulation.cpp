/*
 * Turns faces into vertices and indices in two passes. The first collects the normals of the
 * smooth faces in a Smoother, by group and position; the second cuts each face into triangles and
 * writes them with blended or flat normals. The first has to finish before the second starts,
 * since a smooth corner's normal depends on all the faces around it. ForEachWithArea skips the
 * same faces in both, so a corner that is looked up has also been added.
 */
#include "engine/render/mesh/Triangulation.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>

namespace Engine {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

constexpr float kLeastArea = 1e-10F;
/// The cosine of the sharpest edge that smooth shading rounds off: a little over that of five sides.
constexpr float kCrease = 0.28F;
/// The cosine up to which two triangles count as lying in one plane.
constexpr float kFlat = 0.9995F;
// Corners are matched on a grid of about a quarter of a millimetre, so that small rounding
// differences between faces do not part them.
constexpr float kWeldsPerMetre = 4096;

// Its length is twice the triangle's area, and its sign against the face's normal tells a convex
// corner from a reflex one.
Vec3 AreaNormal(const Face& face, const Triangle& triangle) {
    const Vec3& origin = face.corners[triangle[0]].position;
    return glm::cross(face.corners[triangle[1]].position - origin, face.corners[triangle[2]].position - origin);
}

/// Clips ears, which also serves a concave face.
std::vector<Triangle> Cut(const Face& face, const Vec3& normal) {
    std::vector<std::uint32_t> left(face.corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return glm::dot(AreaNormal(face, {a, b, c}), normal);
    };
    const auto at = [&](std::size_t index) -> Triangle {
        return {left[index], left[(index + 1) % left.size()], left[(index + 2) % left.size()]};
    };
    const auto isEar = [&](const Triangle& ear) {
        // A point inside the ear or on its rim blocks it. One at the same place as a corner of the
        // ear does not, so a face with doubled points, such as one at a sphere's pole, can still
        // be cut.
        const auto blocks = [&](std::uint32_t other) {
            const auto isCorner = [&](std::uint32_t own) {
                return face.corners[own].position == face.corners[other].position;
            };
            return std::ranges::none_of(ear, isCorner) && turn(ear[0], ear[1], other) > -kLeastArea &&
                   turn(ear[1], ear[2], other) > -kLeastArea && turn(ear[2], ear[0], other) > -kLeastArea;
        };
        return turn(ear[0], ear[1], ear[2]) > kLeastArea && std::ranges::none_of(left, blocks);
    };

    std::vector<Triangle> triangles;
    while (left.size() >= 3) {
        std::size_t index = 0;
        while (index < left.size() && !isEar(at(index))) ++index;
        // Without an ear, as when the corners left lie in one line, the loop could not end. What
        // was cut so far is kept.
        if (index == left.size()) break;
        triangles.push_back(at(index));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((index + 1) % left.size()));
    }
    return triangles;
}

/// The normals of the smooth faces that meet at each point.
class Smoother {
public:
    void Add(const Face& face, const Vec3& normal) {
        for (const Face::Corner& corner : face.corners) _normals[KeyOf(face, corner)].push_back(normal);
    }

    Vec3 NormalAt(const Face& face, const Face::Corner& corner, const Vec3& own) const {
        Vec3 sum;
        for (const Vec3& normal : _normals.at(KeyOf(face, corner))) {
            // A cosine of 0.28 is about 74 degrees: the 72 between neighbours of five sides are
            // blended, the 90 of four stay sharp. The face's own normal passes too, and whatever
            // passes leans the same way, so the normals cannot cancel out.
            if (glm::dot(normal, own) > kCrease) sum += normal;
        }
        return glm::normalize(sum);
    }

private:
    using Key = std::tuple<int, float, float, float>;

    static Key KeyOf(const Face& face, const Face::Corner& corner) {
        const Vec3 cell = glm::round(corner.position * kWeldsPerMetre);
        return {face.smoothGroup, cell.x, cell.y, cell.z};
    }

    std::map<Key, std::vector<Vec3>> _normals;
};

void AddFace(Geometry& geometry, const Face& face, const Vec3& normal, const Smoother& smoother) {
    const auto addVertex = [&](const Face::Corner& corner, const Vec3& facing) {
        geometry.vertices.push_back({corner.position, facing, corner.color, face.glow});
        geometry.bounds.Add(corner.position);
    };
    const auto nextIndex = [&] { return static_cast<std::uint32_t>(geometry.vertices.size()); };
    const auto normalOf = [&](const Triangle& triangle) { return glm::normalize(AreaNormal(face, triangle)); };

    const std::vector<Triangle> triangles = Cut(face, normal);
    const bool smooth = face.smoothGroup != 0;
    if (smooth ||
        std::ranges::all_of(triangles, [&](const Triangle& it) { return glm::dot(normalOf(it), normal) > kFlat; })) {
        for (const Triangle& triangle : triangles) {
            // Has to come before the vertices are added, while nextIndex still gives the face's
            // first one: after 10 vertices, the triangle 0, 1, 2 becomes 10, 11, 12.
            for (const std::uint32_t corner : triangle) geometry.indices.push_back(nextIndex() + corner);
        }
        for (const Face::Corner& corner : face.corners) {
            addVertex(corner, smooth ? smoother.NormalAt(face, corner, normal) : normal);
        }
        return;
    }
    // A bent face shows its facets.
    for (const Triangle& triangle : triangles) {
        // A vertex holds one normal, so the triangles share none here: a bent quad takes six
        // vertices, a flat one four.
        for (const std::uint32_t corner : triangle) {
            geometry.indices.push_back(nextIndex());
            addVertex(face.corners[corner], normalOf(triangle));
        }
    }
}

template <class Visit>
void ForEachWithArea(const Faces& faces, Visit visit) {
    for (const Face& face : faces) {
        const Vec3 normal = face.AreaNormal();
        if (const float length = glm::length(normal); length > kLeastArea) visit(face, normal / length);
    }
}

}  // namespace

Geometry Triangulate(const Faces& faces) {
    Smoother smoother;
    ForEachWithArea(faces, [&](const Face& face, const Vec3& normal) {
        if (face.smoothGroup != 0) smoother.Add(face, normal);
    });
    Geometry geometry;
    ForEachWithArea(faces, [&](const Face& face, const Vec3& normal) { AddFace(geometry, face, normal, smoother); });
    return geometry;
}

}  // namespace Engine
