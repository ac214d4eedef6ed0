/*
 * Turns the description of one part into its faces. MakePrimitive has FindMistake check the
 * numbers first; on a mistake it reports that and returns no faces, so the shape builders run only
 * after the check. Boxes and wedges come back as they are built, while the other shapes are built
 * along z by MakeAlongZ and then placed on the axes that AxesOf picks. The lookups by name report
 * an unknown name and still return a value.
 */
#include "engine/render/mesh/Primitive.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Reader.h"
#include "engine/render/mesh/MeshPart.h"
#include "engine/render/mesh/Shapes.h"

namespace Engine {
namespace {

constexpr int kMostSides = 64;
constexpr float kMostCells = 128;

// Counts different points, not entries: the first, the first unlike it, then one unlike both. The
// outline (0, 0), (0, 0), (1, 0), (0, 0) has only two and fails.
bool HasThreeCorners(const std::vector<Vec2>& outline) {
    const auto second = std::ranges::find_if(outline, [&](Vec2 point) { return point != outline.front(); });
    return std::any_of(second, outline.end(), [&](Vec2 point) { return point != outline.front() && point != *second; });
}

/// Empty when nothing is wrong.
std::string_view FindMistake(const MeshPart& part) {
    const auto isNegative = [](const std::optional<Extent>& size) {
        return size && glm::any(glm::lessThan(size->value, Vec3(0)));
    };
    if (isNegative(part.box) || isNegative(part.wedge) || isNegative(part.sphere) || part.depth < 0 || part.bevel < 0 ||
        std::ranges::any_of(part.cylinder, [](float size) { return size < 0; })) {
        return "a size cannot be negative";
    }
    if (part.sides < 3 || part.sides > kMostSides) return "sides must be from 3 to 64";
    // 0 stands for no choice, which MakeAlongZ replaces with half the sides but at least 2: 12
    // sides give 6 rings, 3 sides give 2.
    if (part.rings < 0 || part.rings == 1 || part.rings > kMostSides) return "rings must be from 2 to 64";
    // Fractions within the range pass, and MakeAlongZ cuts them off, so that 2.5 becomes 2.
    if (part.cells != glm::clamp(part.cells, 1.0F, kMostCells)) return "cells must be from 1 to 128";
    if (part.cylinder.size() == 1 || part.cylinder.size() > 3) {
        return "a cylinder is [radius, height] or [bottom radius, top radius, height]";
    }
    if (part.lathe.size() == 1) return "a lathe needs two points or more";
    if (!part.extrude.empty() && !HasThreeCorners(part.extrude)) return "an outline needs three points or more";
    if (Shapes::CrossesItself(part.extrude)) return "the outline crosses itself";
    return {};
}

Faces MakeAlongZ(const MeshPart& part) {
    if (part.plane) return Shapes::Plane(*part.plane, glm::ivec2(part.cells));
    if (part.sphere) return Shapes::Sphere(part.sides, part.rings > 0 ? part.rings : std::max(part.sides / 2, 2));
    if (!part.lathe.empty()) return Shapes::Lathe(part.lathe, part.sides);
    if (!part.extrude.empty()) return Shapes::Extrusion(part.extrude, part.depth, part.bevel);
    const std::vector<float>& sizes = part.cylinder;
    // The last but one is the top radius: in [1, 2] that is the 1 again, which makes the sides
    // straight, and in [1, 0.5, 2] it is 0.5.
    return Shapes::Cylinder(sizes.front(), sizes[sizes.size() - 2], sizes.back(), part.bevel, part.sides);
}

}  // namespace

Faces MakePrimitive(const MeshPart& part, const Reader& reader) {
    if (const std::string_view mistake = FindMistake(part); !mistake.empty()) {
        reader.Fail(mistake);
        return {};
    }
    if (part.box) return Shapes::Box(part.box->value, part.bevel);
    if (part.wedge) return Shapes::Wedge(part.wedge->value, part.ridge);

    Faces faces = MakeAlongZ(part);
    Place(faces, AxesOf(part, reader));
    // Scaled after the turn, so that the sizes count along the final x, y and z whatever the axis
    // is. On a sphere of radius 1 they act as radii, whereas a box halves its size.
    if (part.sphere) ForEachCorner(faces, [&](Face::Corner& corner) { corner.position *= part.sphere->value; });
    return faces;
}

glm::mat3 AxesOf(const MeshPart& part, const Reader& reader) {
    const Vec3 usual = part.extrude.empty() ? kUp : kForward;
    const Vec3 axis = part.axis.empty() ? usual : AxisNamed(part.axis, reader.At("axis"));
    if (axis == kRight) return {kForward, kUp, kRight};
    if (axis == kUp) return {kRight, kForward, kUp};
    return {kRight, kUp, kForward};
}

Vec3 AxisNamed(std::string_view name, const Reader& reader) {
    if (name == "x") return kRight;
    if (name == "z") return kForward;
    if (name != "y") reader.Fail(fmt::format("expected x, y or z, found \"{}\"", name));
    return kUp;
}

Vec3 SideNamed(std::string_view name, const Reader& reader) {
    if (name == "right") return kRight;
    if (name == "left") return -kRight;
    if (name == "top") return kUp;
    if (name == "bottom") return -kUp;
    if (name == "front") return kForward;
    if (name == "back") return -kForward;
    reader.Fail(fmt::format("expected top, bottom, left, right, front or back, found \"{}\"", name));
    return {};
}

}  // namespace Engine
