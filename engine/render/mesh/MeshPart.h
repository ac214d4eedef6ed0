#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Paint.h"

// A mesh as data gives it. docs/meshes.md says what each member means.
namespace Engine {

class Mesh;

/// In data: [x, y, z], or one number for all three.
struct Extent {
    Vec3 value{0};
};

template <>
struct Codec<Extent> {
    static void Read(Extent& target, const Value& value, const Reader& reader);
    static Value Write(const Extent& source);
};

/// Copies of a part: along a line, in a grid, round a ring or at listed places.
struct Repeat {
    static void Describe(Fields<Repeat>& fields);

    int count = 1;
    Vec3 grid{1};
    Vec3 step;
    Vec3 turn;
    int ring = 0;
    std::string axis = "y";
    float arc = 360;
    std::vector<Vec3> at;
    Vec3 scatter;
    Vec3 tumble;
    float resize = 0;
};

/// One shape, an included mesh or a group of parts, and what is done to it.
struct MeshPart {
    static void Describe(Fields<MeshPart>& fields);

    // What it is: one of these.
    std::optional<Extent> box;
    std::optional<Extent> wedge;
    std::optional<Extent> sphere;
    std::optional<Vec2> plane;
    std::vector<float> cylinder;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    Ref<Mesh> mesh;
    std::vector<MeshPart> parts;

    // Its form.
    int sides = 8;
    int rings = 0;
    Vec2 cells{1};
    float depth = 0;
    float bevel = 0;
    float ridge = 1;
    std::string axis;
    Vec2 taper{1};
    Vec2 shear;
    std::vector<std::string> omit;
    Extent jitter;
    int seed = 0;

    // Its look. A group hands these down to the parts that leave them out.
    std::optional<Paint> color;
    std::optional<bool> smooth;
    std::optional<float> glow;
    std::optional<float> vary;
    // These work on all that is within.
    std::vector<Paint> colors;
    std::optional<Paint> gradient;
    std::optional<Paint> top;
    std::optional<Paint> tint;
    std::vector<std::pair<Paint, Paint>> recolor;

    // Its place.
    std::string anchor;
    Vec3 position;
    Quat rotation = kNoRotation;
    Extent scale{Vec3(1)};
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    std::optional<Repeat> repeat;
    std::string mirror;
};

}  // namespace Engine
