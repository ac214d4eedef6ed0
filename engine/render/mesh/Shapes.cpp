/*
 * Builds the faces of each primitive from a few sizes. Cylinder and Sphere only work out a profile
 * for Lathe, which turns it into rings; Extrusion gets its rings by insetting an outline; both
 * hand them to Loft, which joins them. The order of a face's corners decides where it looks, so
 * Loft relies on the direction of its rings, and Lathe and Extrusion correct for input that runs
 * the other way. Box pays no heed to the order and leaves it to FacingOutwards.
 */
#include "engine/render/mesh/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Shapes {
namespace {

/// Keeps the mitre of a sharp corner from shooting across the shape.
constexpr float kLeastMitre = 0.3F;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// For a convex shape: turns each face away from a point inside.
Faces FacingOutwards(Faces faces, const Vec3& inside) {
    for (Face& face : faces) {
        if (glm::dot(face.AreaNormal(), face.corners.front().position - inside) < 0) face.Flip();
    }
    return faces;
}

/// Joins anticlockwise rings of equally many points, from the lowest z up, and closes both ends.
Faces Loft(const std::vector<std::vector<Vec3>>& rings) {
    Faces faces;
    const auto close = [&](const std::vector<Vec3>& ring, int band) -> Face& {
        Face& cap = faces.emplace_back();
        cap.band = band;
        for (const Vec3& point : ring) cap.corners.push_back({point});
        return cap;
    };
    // Anticlockwise corners look towards +z, so the lower cap has to be flipped to look down.
    close(rings.front(), 0).Flip();
    int band = 0;
    for (std::size_t upper = 1; upper < rings.size(); ++upper, ++band) {
        const std::vector<Vec3>& low = rings[upper - 1];
        const std::vector<Vec3>& high = rings[upper];
        for (std::size_t index = 0; index < low.size(); ++index) {
            const std::size_t next = (index + 1) % low.size();
            faces.push_back({low[index], low[next], high[next], high[index]});
            faces.back().band = band;
        }
    }
    // Each cap shares the band of the strip next to it: four rings give strips 0, 1 and 2, and
    // caps 0 and 2.
    close(rings.back(), band - 1);
    return faces;
}

// Moves each corner so that both edges beside it shift inwards by `inset`; the outline must run
// anticlockwise. At a right angle the dot product of the two normals is 0, so the corner moves by
// `inset` along each of them. Where the least mitre takes over, it moves less than that.
// Neighbouring points must differ even for an inset of 0, because an edge without length cannot be
// normalised.
std::vector<Vec3> InsetRing(const std::vector<Vec2>& outline, float inset, float z) {
    const auto inwards = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    std::vector<Vec3> ring;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2& point = outline[index];
        const Vec2 before = inwards(outline[(index + outline.size() - 1) % outline.size()], point);
        const Vec2 after = inwards(point, outline[(index + 1) % outline.size()]);
        ring.emplace_back(point + (before + after) * inset / std::max(1 + glm::dot(before, after), kLeastMitre), z);
    }
    return ring;
}

}  // namespace

Faces Box(const Vec3& size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.0F;
    const Vec3 inner = glm::max(half - bevel, Vec3(0));
    // Each corner of the box becomes three points, one on each face that meets there.
    const auto point = [&](int corner, int axis) {
        Vec3 reach = inner;
        reach[axis] = half[axis];
        return Bounds{-reach, reach}.Corner(corner);
    };
    Faces faces;
    for (int corner = 0; corner < Bounds::kCorners; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const int acrossU = corner | 1 << u;
            const int acrossV = corner | 1 << v;
            const int along = corner | 1 << axis;
            // A corner's number has one bit for each axis. Only the corner with both bits clear
            // makes the face, so each of the six comes out once. In the same way the bevelled
            // edges below start from their lower end only, which makes twelve.
            if (corner != acrossU && corner != acrossV) {
                faces.push_back(
                    {point(corner, axis), point(acrossU, axis), point(acrossU | acrossV, axis), point(acrossV, axis)});
            }
            if (bevel > 0 && corner != along) {
                faces.push_back({point(corner, u), point(along, u), point(along, v), point(corner, v)});
            }
        }
        if (bevel > 0) faces.push_back({point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    return FacingOutwards(std::move(faces), {});
}

Faces Wedge(const Vec3& size, float ridge) {
    const Vec3 half = size / 2.0F;
    // The outline is drawn in z and y, and its depth is the width, which the axes below turn onto
    // x.
    Faces faces = Extrusion({{-half.z, -half.y}, {half.z, -half.y}, {half.z * ridge, half.y}}, size.x, 0);
    Place(faces, {kForward, kUp, kRight});
    return faces;
}

Faces Plane(Vec2 size, glm::ivec2 cells) {
    const auto point = [&](int x, int y) { return Vec3(size * Vec2(x, y) / Vec2(cells) - size / 2.0F, 0); };
    Faces faces;
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            faces.push_back({point(x, y), point(x + 1, y), point(x + 1, y + 1), point(x, y + 1)});
            faces.back().band = x + y;
        }
    }
    return faces;
}

Faces Lathe(std::span<const Vec2> profile, int sides) {
    const float step = glm::two_pi<float>() / static_cast<float>(sides);
    // Half a step round from straight down, so that a side lies flat there and four sides make an upright square.
    const float start = step / 2 - glm::half_pi<float>();
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& point : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = start + step * static_cast<float>(side);
            ring.emplace_back(point.x * std::cos(angle), point.x * std::sin(angle), point.y);
        }
    }
    Faces faces = Loft(rings);
    // Loft expects rising rings, so a profile that runs down comes out of it inside out. Only the
    // two ends are compared.
    if (profile.front().y > profile.back().y) std::ranges::for_each(faces, &Face::Flip);
    return faces;
}

Faces Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    const float half = height / 2;
    if (bevel <= 0) return Lathe({{{bottomRadius, -half}, {topRadius, half}}}, sides);
    bevel = std::min(bevel, half);
    const auto rim = [&](float radius) { return std::max(radius - bevel, 0.0F); };
    return Lathe(
        {{{rim(bottomRadius), -half}, {bottomRadius, bevel - half}, {topRadius, half - bevel}, {rim(topRadius), half}}},
        sides);
}

Faces Sphere(int sides, int rings) {
    // At both poles the radius is 0: the ring shrinks to a point, its cap has no area, and the
    // quads beside it are in effect triangles.
    std::vector<Vec2> profile{{0, -1}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    return Lathe(profile, sides);
}

Faces Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    // Repeated neighbours, or a last point that closes the outline, would make edges of no length,
    // which InsetRing cannot handle.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.back() == outline.front()) outline.pop_back();
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        // Adds up to twice the signed area, positive when anticlockwise: 2 for a unit square.
        area += Cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    if (area < 0) std::ranges::reverse(outline);

    const float half = depth / 2;
    bevel = std::min(bevel, half);
    if (bevel <= 0) return Loft({InsetRing(outline, 0, -half), InsetRing(outline, 0, half)});
    return Loft({InsetRing(outline, bevel, -half), InsetRing(outline, 0, bevel - half),
                 InsetRing(outline, 0, half - bevel), InsetRing(outline, bevel, half)});
}

bool CrossesItself(std::span<const Vec2> outline) {
    // True when the ends of `other` lie on opposite sides of the line through `edge`, which makes
    // the product negative. An end on the line gives 0 and does not count.
    const auto straddles = [&](std::size_t edge, std::size_t other) {
        const Vec2& start = outline[edge];
        const Vec2 along = outline[(edge + 1) % outline.size()] - start;
        constexpr float kTolerance = 1e-12F;
        return Cross(along, outline[other] - start) * Cross(along, outline[(other + 1) % outline.size()] - start) <
               -kTolerance;
    };
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        // Skips the next edge, which shares a point with this one. The last edge also meets the
        // first, but there the product is 0. Both tests are needed, since one alone only shows
        // that the endless line is crossed.
        for (std::size_t other = edge + 2; other < outline.size(); ++other) {
            if (straddles(edge, other) && straddles(other, edge)) return true;
        }
    }
    return false;
}

}  // namespace Engine::Shapes
