/*
 * Turns a tree of mesh parts into one flat list of coloured faces. For each copy of a part, Build
 * enters a Scope, makes the content, then forms, positions, finishes and places it; mirroring
 * follows once the copies are joined. The content is a primitive, or comes from further Build
 * calls for an included mesh or a list of parts. The chain of scopes carries look, seeds and
 * recolouring down through that recursion.
 */
#include "engine/render/mesh/Composer.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/assets/Reader.h"
#include "engine/render/Mesh.h"
#include "engine/render/mesh/Modifiers.h"
#include "engine/render/mesh/Primitive.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

using namespace Modifiers;

constexpr std::size_t kMostFaces = 200'000;
constexpr float kMostCopies = 10'000;
constexpr float kFullCircle = 360;
constexpr float kSameColor = 0.002F;

/// One copy of a part that is being built, and what it has been handed by the parts around it.
struct Scope {
    const MeshPart* part = nullptr;
    // Points to a scope on the stack of an enclosing call, so it is valid only while that call
    // runs. It is null in the empty scope that ends the chain.
    const Scope* outer = nullptr;
    std::uint32_t seed = 0;
    Paint color;
    bool smooth = false;
    float glow = 0;
    float vary = 0;

    // The seed mixes in the part's own seed and the copy number, so copies differ from each other
    // but come out the same in the next build. With three colours, copy 4 of a repeated part takes
    // colors[1], ahead of any single colour.
    Scope Enter(const MeshPart& inner, std::uint32_t copy) const {
        const bool takesTurns = inner.repeat && !inner.colors.empty();
        return {&inner,
                this,
                Mix(Mix(seed, static_cast<std::uint32_t>(inner.seed)), copy),
                takesTurns ? inner.colors[copy % inner.colors.size()] : inner.color.value_or(color),
                inner.smooth.value_or(smooth),
                inner.glow.value_or(glow),
                inner.vary.value_or(vary)};
    }

    // Compares addresses, not contents, so two equal parts are not mistaken for one.
    bool IsWithin(const MeshPart& other) const { return part == &other || (outer && outer->IsWithin(other)); }

    /// The colour once every part around has had its turn to replace it. A shade of a replaced colour stays a shade.
    Color Recolored(Paint paint) const {
        if (!part) return paint;
        // Dividing by the shade recovers the base colour, with rounding errors that kSameColor
        // absorbs.
        const Vec3 unshaded = Vec3(paint.r, paint.g, paint.b) / paint.shade;
        for (const auto& [from, to] : part->recolor) {
            if (glm::distance(unshaded, Vec3(from.r, from.g, from.b)) > kSameColor) continue;
            const float shade = paint.shade;
            paint = to * Color{shade, shade, shade};
            // A paint of shade 0.5 replaced by one of shade 0.8 gets 0.4, so that an outer part
            // can again divide down to the base colour.
            paint.shade = shade * to.shade;
            // One replacement for each part, so a list can swap two colours without changing them
            // back.
            break;
        }
        // A scope with a part was made by Enter, so outer is not null here.
        return outer->Recolored(paint);
    }
};

int CountKinds(const MeshPart& part) {
    return static_cast<int>(
        std::ranges::count(std::array{part.box.has_value(), part.wedge.has_value(), part.sphere.has_value(),
                                      part.plane.has_value(), !part.cylinder.empty(), !part.lathe.empty(),
                                      !part.extrude.empty(), static_cast<bool>(part.mesh), !part.parts.empty()},
                           true));
}

// Scaling the columns scales along the part's own axes first and rotates afterwards.
glm::mat3 MatrixOf(const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z};
}

/// Where each copy goes, about the origin of the group that the part is in.
std::vector<Pose> PlacesOf(const Repeat& repeat, const Reader& reader) {
    const Vec3 counts = repeat.grid;
    // Computed as a float, since a grid of 2000 by 2000 by 2000 would overflow an int.
    const float total = counts.x * counts.y * counts.z * static_cast<float>(repeat.count);
    const bool isGrid = counts != Vec3(1);
    std::vector<Pose> places;
    if (isGrid + (repeat.count != 1) + (repeat.ring != 0) + !repeat.at.empty() > 1) {
        reader.Fail("expected only one of count, grid, ring and at");
    } else if (std::min({counts.x, counts.y, counts.z, total}) < 1 || repeat.ring < 0 ||
               std::max(total, static_cast<float>(repeat.ring)) > kMostCopies) {
        reader.Fail("expected from 1 to 10000 copies");
    } else if (repeat.ring > 0) {
        const Vec3 axis = AxisNamed(repeat.axis, reader.At("axis"));
        // An open arc has a copy at both ends: 4 copies over 90 degrees stand at 0, 30, 60 and 90.
        // A full circle needs as many gaps as copies, or the last would land on the first. The
        // lower limit of 1 keeps a ring of one from dividing by zero.
        const int gaps = repeat.arc < kFullCircle ? std::max(repeat.ring - 1, 1) : repeat.ring;
        for (int copy = 0; copy < repeat.ring; ++copy) {
            const auto steps = static_cast<float>(copy);
            places.push_back({repeat.step * steps, AngleAxis(repeat.arc * steps / static_cast<float>(gaps), axis)});
        }
    } else if (!repeat.at.empty()) {
        for (const Vec3& offset : repeat.at) places.push_back({offset});
    } else {
        const glm::ivec3 grid(counts);
        for (int copy = 0; copy < grid.x * grid.y * grid.z * repeat.count; ++copy) {
            // In a grid of 3 by 2 by 1, copy 4 gets cell (1, 1, 0): x runs fastest, then y, then
            // z.
            const Vec3 cell(copy % grid.x, copy / grid.x % grid.y, copy / (grid.x * grid.y));
            places.push_back({repeat.step * (isGrid ? cell : Vec3(static_cast<float>(copy)))});
        }
    }
    return places;
}

void Append(Faces& faces, Faces more) {
    std::ranges::move(more, std::back_inserter(faces));
}

class Composer {
public:
    Faces Build(const MeshPart& part, const Scope& outer, const Reader& reader) {
        // A mesh that includes itself, directly or through others, would recurse without end.
        if (outer.IsWithin(part)) return Refuse(reader, "the mesh includes itself");
        if (CountKinds(part) != 1) {
            return Refuse(reader,
                          "expected one of box, wedge, sphere, plane, cylinder, lathe, extrude, mesh and parts");
        }
        if (part.from.has_value() != part.to.has_value()) return Refuse(reader, "from and to go together");

        const std::size_t problems = reader.ProblemCount();
        Faces faces;
        std::uint32_t copy = 0;
        // A part without repeat goes through the same loop once, with a default pose.
        for (const Pose& place : part.repeat ? PlacesOf(*part.repeat, reader.At("repeat")) : std::vector<Pose>(1)) {
            const Scope scope = outer.Enter(part, copy);
            Faces one = BuildContent(scope, reader);
            Form(one, scope, reader);
            Position(one, scope, copy++);
            // Runs after Position, so that gradients and upward faces follow the turned part, but
            // before Place, so that the rotation of a ring does not affect them.
            Finish(one, scope);
            // Turns the copy about the group's origin after it has its own position, which is what
            // spreads a ring: a part at x = 2 goes round the y axis at radius 2.
            Place(one, glm::mat3_cast(place.rotation), place.position);
            Append(faces, std::move(one));
            // Stops at the first copy with a problem; the others would report the same one again.
            if (reader.ProblemCount() != problems) return {};
            if (faces.size() > kMostFaces) return Refuse(reader, "the mesh has more than 200000 faces");
        }
        // Each letter mirrors all that is there so far, so two letters turn 100 faces into 400.
        for (const char axis : part.mirror) Mirror(faces, AxisNamed({&axis, 1}, reader.At("mirror")));
        return faces;
    }

private:
    static Faces Refuse(const Reader& reader, std::string_view why) {
        reader.Fail(why);
        return {};
    }

    Faces BuildContent(const Scope& scope, const Reader& reader) {
        const MeshPart& part = *scope.part;
        if (part.mesh) return Build(*part.mesh, scope, reader.At("mesh"));
        if (part.parts.empty()) return BuildPrimitive(scope, reader);

        const Reader list = reader.At("parts");
        Faces faces;
        for (std::size_t index = 0; index < part.parts.size(); ++index) {
            Scope own = scope;
            // Without the index, equal parts in one list would get equal noise.
            own.seed = Mix(scope.seed, static_cast<std::uint32_t>(index));
            Append(faces, Build(part.parts[index], own, list.At(index)));
        }
        return faces;
    }

    Faces BuildPrimitive(const Scope& scope, const Reader& reader) {
        const MeshPart& part = *scope.part;
        // Without repeat, the list of colours goes round by band: with two colours, band 3 takes
        // the second.
        const bool banded = !part.colors.empty() && !part.repeat;
        // Each smooth primitive gets a group of its own, so shading does not blend across to its
        // neighbours.
        const int smoothGroup = scope.smooth ? ++_smoothGroups : 0;
        Faces faces = MakePrimitive(part, reader);
        for (Face& face : faces) {
            face.glow = scope.glow;
            face.smoothGroup = smoothGroup;
            const Color color = scope.Recolored(banded ? part.colors[face.band % part.colors.size()] : scope.color);
            for (Face::Corner& corner : face.corners) corner.color = color;
        }
        return faces;
    }

    // The order matters. Omitted faces no longer count in the bounds that Taper and Anchor
    // measure, and Jitter comes last so that the anchor rests on the exact shape.
    static void Form(Faces& faces, const Scope& scope, const Reader& reader) {
        const MeshPart& part = *scope.part;
        for (const std::string& side : part.omit) Omit(faces, SideNamed(side, reader.At("omit")));
        if (part.taper != Vec2(1) || part.shear != Vec2(0)) Taper(faces, AxesOf(part, reader), part.taper, part.shear);
        if (!part.anchor.empty()) Anchor(faces, SideNamed(part.anchor, reader.At("anchor")));
        if (part.jitter.value != Vec3(0)) Jitter(faces, part.jitter.value, scope.seed);
    }

    static void Position(Faces& faces, const Scope& scope, std::uint32_t copy) {
        const MeshPart& part = *scope.part;
        Pose pose{part.position, part.rotation, part.scale.value};
        if (const std::optional<Repeat>& repeat = part.repeat) {
            // Noise indexes 0, 1 and 2 keep shift, tilt and size independent of each other. A
            // resize of 0.2 gives factors from 0.8 to 1.2.
            pose.position += repeat->scatter * Noise3(scope.seed, 0);
            pose.rotation =
                FromEuler(repeat->turn * static_cast<float>(copy) + repeat->tumble * Noise3(scope.seed, 1)) *
                pose.rotation;
            pose.scale *= 1 + repeat->resize * Noise(scope.seed, 2);
        }
        Place(faces, MatrixOf(pose.rotation, pose.scale));
        // Span moves the part to stand on from, so the position is added afterwards and shifts
        // both ends.
        if (part.from) Span(faces, *part.from, *part.to);
        Place(faces, glm::mat3(1), pose.position);
    }

    static void Finish(Faces& faces, const Scope& scope) {
        const MeshPart& part = *scope.part;
        if (part.gradient) Gradient(faces, scope.Recolored(*part.gradient));
        if (part.top) PaintUpwardFaces(faces, scope.Recolored(*part.top));
        if (part.tint) ForEachCorner(faces, [&](Face::Corner& corner) { corner.color = corner.color * *part.tint; });
        // Groups and included meshes have handed vary down already; applying it here too would
        // vary their faces twice.
        if (scope.vary > 0 && !part.mesh && part.parts.empty()) VaryBrightness(faces, scope.vary, scope.seed);
    }

    int _smoothGroups = 0;
};

}  // namespace

Faces Compose(const MeshPart& root, const Reader& reader) {
    // A new Composer restarts the smooth groups, and the empty scope starts the seeds at 0, so the
    // result does not depend on earlier meshes.
    return Composer().Build(root, {}, reader);
}

}  // namespace Engine
