/*
 * Reshapes and recolours lists of faces in place, and supplies the noise for doing so. The noise
 * is a hash of a seed and an index without state between calls, so equal data gives an equal mesh.
 * Several functions measure the bounds and work relative to them, so the order in which they are
 * called changes the result.
 */
#include "engine/render/mesh/Modifiers.h"

#include <cmath>
#include <limits>

namespace Engine::Modifiers {
namespace {

// Cosines: between a face and the side it counts as, between an upward face and up, and between a post and up.
constexpr float kSameSide = 0.95F;
// As angles, the cosine above allows about 18 degrees, this one 35 and the next 46.
constexpr float kUpward = 0.82F;
constexpr float kUpright = 0.7F;
constexpr float kJitterCellsPerMetre = 997;
constexpr float kFlatness = 1e-6F;

// Scaling the limit by the normal's length avoids a division, and a face without area never
// matches. The direction must have length 1.
bool Looks(const Face& face, const Vec3& direction, float cosine) {
    const Vec3 normal = face.AreaNormal();
    return glm::dot(normal, direction) > cosine * glm::length(normal);
}

/// A post leans the shortest way; a beam keeps its sides upright.
Quat TurnUpTowards(const Vec3& direction) {
    if (direction.y > kUpright) return {kUp, direction};
    // The shortest turn from up to straight down has no definite axis, so this flips the post
    // first and then turns the small rest of the way.
    if (direction.y < -kUpright) return Quat(-kUp, direction) * glm::angleAxis(glm::pi<float>(), kRight);
    return LookRotation(direction) * glm::angleAxis(glm::half_pi<float>(), kRight);
}

}  // namespace

std::uint32_t Mix(std::uint32_t seed, std::uint32_t more) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kHalf = 32;
    // Adding 1 keeps the pair 0, 0 from staying 0 through the multiplications.
    std::uint64_t bits = (std::uint64_t{seed} << kHalf | more) + 1;
    for (int round = 0; round < 2; ++round) {
        bits *= kGoldenRatio;
        // Folds the well-mixed upper half into the lower one, which is what gets returned.
        bits ^= bits >> kHalf;
    }
    return static_cast<std::uint32_t>(bits);
}

float Noise(std::uint32_t seed, std::uint32_t index) {
    // Stretches the whole range of the hash over -1 to 1.
    return 2 * static_cast<float>(Mix(seed, index)) / static_cast<float>(std::numeric_limits<std::uint32_t>::max()) - 1;
}

Vec3 Noise3(std::uint32_t seed, std::uint32_t index) {
    // Mixing first keeps the triples of neighbouring indexes from sharing values.
    const std::uint32_t mixed = Mix(seed, index);
    return {Noise(mixed, 0), Noise(mixed, 1), Noise(mixed, 2)};
}

void Omit(Faces& faces, const Vec3& direction) {
    std::erase_if(faces, [&](const Face& face) { return Looks(face, direction, kSameSide); });
}

void Taper(Faces& faces, const glm::mat3& axes, Vec2 scale, Vec2 shift) {
    const Bounds bounds = BoundsOf(faces);
    const Vec3 center = bounds.Center();
    ForEachCorner(faces, [&](Face::Corner& corner) {
        const float along = InverseLerp(glm::dot(bounds.min, axes[2]), glm::dot(bounds.max, axes[2]),
                                        glm::dot(corner.position, axes[2]));
        // Multiplying with the matrix on the right gives coordinates along the axes; the third,
        // along the taper, is dropped.
        const Vec2 across((corner.position - center) * axes);
        // With a scale of 0.5, a corner 2 from the centre ends up at 1 at the far end and at 1.5
        // halfway; the near end stays.
        corner.position += axes * Vec3((across * (scale - 1.0F) + shift) * along, 0);
    });
}

void Jitter(Faces& faces, const Vec3& reach, std::uint32_t seed) {
    ForEachCorner(faces, [&](Face::Corner& corner) {
        // The noise depends on the rounded position, so corners that meet move together and no
        // cracks open. Going through int lets negative cells wrap, which a direct conversion from
        // float does not promise.
        const glm::uvec3 cell(glm::ivec3(glm::round(corner.position * kJitterCellsPerMetre)));
        corner.position += reach * Noise3(seed, Mix(Mix(cell.x, cell.y), cell.z));
    });
}

void Anchor(Faces& faces, const Vec3& direction) {
    const Bounds bounds = BoundsOf(faces);
    // For up and a shape from y = 0 to 2, this moves it by -(1 + 1), so its top lies at 0; x and z
    // stay.
    Place(faces, glm::mat3(1), -(glm::abs(direction) * bounds.Center() + direction * bounds.Size() / 2.0F));
}

void Span(Faces& faces, const Vec3& from, const Vec3& to) {
    Anchor(faces, -kUp);
    glm::mat3 matrix = glm::mat3_cast(TurnUpTowards(Normalized(to - from)));
    // Stretches the height alone: a shape 2 tall over a distance of 6 is scaled by 3. The lower
    // limit avoids dividing by zero for a flat shape.
    matrix[1] *= glm::distance(from, to) / std::max(BoundsOf(faces).Size().y, kFlatness);
    Place(faces, matrix, from);
}

void Mirror(Faces& faces, const Vec3& axis) {
    Faces image = faces;
    // A reflection for an axis of length 1; Place sees the negative determinant and flips the
    // faces. The image keeps its smooth groups, so shading runs on across the seam.
    Place(image, glm::mat3(1) - 2.0F * glm::outerProduct(axis, axis));
    faces.insert(faces.end(), image.begin(), image.end());
}

void Gradient(Faces& faces, const Color& top) {
    const Bounds bounds = BoundsOf(faces);
    ForEachCorner(faces, [&](Face::Corner& corner) {
        // The lowest corners keep their colour, the highest get the new one, and those halfway an
        // even mix.
        corner.color = Lerp(corner.color, top, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
    });
}

void PaintUpwardFaces(Faces& faces, const Color& color) {
    for (Face& face : faces) {
        if (!Looks(face, kUp, kUpward)) continue;
        for (Face::Corner& corner : face.corners) corner.color = color;
    }
}

void VaryBrightness(Faces& faces, float amount, std::uint32_t seed) {
    std::uint32_t index = 0;
    for (Face& face : faces) {
        // One factor for a whole face, so it stays evenly coloured: an amount of 0.1 gives 0.9 to
        // 1.1.
        const float factor = 1 + amount * Noise(seed, index++);
        for (Face::Corner& corner : face.corners) corner.color = corner.color * Color{factor, factor, factor};
    }
}

}  // namespace Engine::Modifiers
