/*
 * Builds meshes from short JSON descriptions and checks the geometry by numbers that can be worked
 * out by hand: volume, bounds, area, normals and colours. Each description becomes an asset of its
 * own and is loaded through the asset library, so reading, shaping and reporting mistakes all take
 * the same path. The volume doubles as a test for holes and for triangles that face the wrong way,
 * as either would spoil the sum.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Mesh.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

class MeshTest : public testing::Test {
protected:
    // Takes the inside of the JSON object, without its braces. Each call uses a new name, Mesh1,
    // then Mesh2, so two loads in one test never meet the same asset. A mistake in the description
    // comes out of here as a DataError.
    const Geometry& Load(std::string_view members) {
        const std::string path = fmt::format("Mesh{}", ++_loaded);
        world.Define(path, fmt::format(R"({{"type": "Mesh", {}}})", members));
        return LoadAsset<Mesh>(path)->GetGeometry();
    }

    /// Right only for a closed surface whose triangles all face outwards; measured from a point off every plane of
    /// symmetry, so that no hole goes unseen.
    static float Volume(const Geometry& geometry) {
        float volume = 0;
        for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
            const auto corner = [&](int index) {
                return geometry.vertices[geometry.indices[first + index]].position - Vec3(3, 5, 7);
            };
            // A triangle and the measuring point span a tetrahedron, whose signed volume is a
            // sixth of this product. Triangles that face the point count negative and take away
            // what lies outside the shape.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }

    Testing::World world;

private:
    int _loaded = 0;
};

TEST_F(MeshTest, ShapesAreClosedFaceOutwardsAndLieWhereTheyShould) {
    // With 4 sides, a radius of 1.41421 gives a square of side 2 and area 4. The cylinder that
    // narrows to 0 over a length of 3 is thus a pyramid of 4 * 3 / 3 = 4, and the sphere with 2
    // rings is two such pyramids, 4 * 6 / 3 = 8. Mirroring in x and z makes four unit boxes out of
    // one.
    const struct {
        const char* members;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {R"("box": [1, 2, 3], "anchor": "bottom")", 6, {-0.5, 0, -1.5}, {0.5, 2, 1.5}},
        {R"("box": 2, "bevel": 0.5)", 17 / 3.0F, Vec3(-1), Vec3(1)},
        {R"("box": [2, 3, 2], "taper": [0, 0], "shear": [2, 0])", 4, {-1, -1.5, -1}, {2, 1.5, 1}},
        {R"("wedge": [1, 2, 4], "ridge": 0, "rotation": [0, 90, 0])", 4, {-2, -1, -0.5}, {2, 1, 0.5}},
        {R"("cylinder": [1.41421, 0, 3], "sides": 4, "axis": "x")", 4, {-1.5, -1, -1}, {1.5, 1, 1}},
        {R"("sphere": [1.41421, 3, 1.41421], "sides": 4, "rings": 2)", 8, {-1, -3, -1}, {1, 3, 1}},
        {R"("lathe": [[1.41421, 2], [1.41421, 1]], "sides": 4)", 4, {-1, 1, -1}, {1, 2, 1}},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], "depth": 2, "axis": "x")",
         6,
         {-1, 0, 0},
         {1, 2, 2}},
        {R"("box": 1, "position": [2, 0, 3], "mirror": "xz", "scale": [-1, 1, 1])",
         4,
         {-2.5, -0.5, -3.5},
         {2.5, 0.5, 3.5}},
        {R"("box": 1, "from": [0, 1, 0], "to": [4, 1, 0])", 4, {0, 0.5, -0.5}, {4, 1.5, 0.5}},
        {R"("box": 1, "repeat": {"grid": [2, 1, 3], "step": [2, 0, 2]})", 6, Vec3(-0.5), {2.5, 0.5, 4.5}},
        {R"("box": 1, "position": [0, 0, 2], "repeat": {"ring": 3, "arc": 180})",
         3,
         {-0.5, -0.5, -2.5},
         {2.5, 0.5, 2.5}},
    };
    for (const auto& [members, volume, min, max] : cases) {
        const Geometry& geometry = Load(members);
        EXPECT_NEAR(Volume(geometry), volume, 0.01) << members;
        // The volume stays the same when a shape is moved or turned, so only the bounds show
        // whether it lies where it should.
        EXPECT_LT(glm::distance(geometry.bounds.min, min) + glm::distance(geometry.bounds.max, max), 0.01) << members;
    }
}

TEST_F(MeshTest, AConcaveOutlineIsFilledWithoutOverlap) {
    // A square of 3 by 3 with a notch 1 wide and 2 deep: 9 - 2 = 7. Without the back only one face
    // is summed.
    const Geometry& sheet =
        Load(R"("extrude": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]], "omit": ["back"])");
    float area = 0;
    for (std::size_t first = 0; first < sheet.indices.size(); first += 3) {
        const auto corner = [&](int index) { return sheet.vertices[sheet.indices[first + index]].position; };
        // Lengths are never negative, so triangles that overlap or spill into the notch cannot
        // cancel out and would push the sum above 7.
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    EXPECT_FLOAT_EQ(area, 7);
}

TEST_F(MeshTest, JitterRepeatsAndKeepsAShapeClosed) {
    const float volume = Volume(Load(R"("box": 2, "jitter": 0.1)"));
    EXPECT_NEAR(volume, 8, 1);
    // The volume of a surface with a hole would change with its distance from the measuring point.
    // That it stays equal 9 units away shows that the faces still meet, and that the jitter does
    // not depend on the position.
    EXPECT_NEAR(Volume(Load(R"("box": 2, "jitter": 0.1, "position": [9, 0, 0])")), volume, 0.01);
    EXPECT_NE(Volume(Load(R"("box": 2, "jitter": 0.1, "seed": 1)")), volume);
}

TEST_F(MeshTest, SmoothShadingRoundsTheSidesButNotTheRim) {
    for (const MeshVertex& vertex : Load(R"("cylinder": [1, 1], "smooth": true)").vertices) {
        // Leaves out the height, so for a radius of 1 this is the way straight out from the axis.
        // A side normal scores 1 here and a cap normal scores 1 in y, while a normal rounded over
        // the rim would reach only about 0.7 in both.
        const float outwards = glm::dot(vertex.normal, vertex.position * Vec3(1, 0, 1));
        EXPECT_NEAR(std::max(outwards, std::abs(vertex.normal.y)), 1, 0.001);
    }
}

TEST_F(MeshTest, AnIncludedMeshIsRecolouredWithItsShades) {
    world.Define("Config/Palette", R"({"colors": {"coat": "#ff0000", "dye": "#0000ff"}})");
    world.Define("Coat",
                 R"({"type": "Mesh", "parts": [{"box": 1, "color": "coat*0.5"}, {"box": 1, "color": "#00ff00"}]})");
    // The name is exchanged before its factor applies: coat*0.5 becomes dye*0.5, blue at half
    // strength. The second box gives its colour directly, not by that name, and stays green.
    const Geometry& dyed = Load(R"("mesh": "Coat", "recolor": {"coat": "dye"})");
    EXPECT_EQ(dyed.vertices.front().color, (Color{0, 0, 0.5F}));
    EXPECT_EQ(dyed.vertices.back().color, (Color{0, 1, 0}));
}

TEST_F(MeshTest, MistakesAreReportedWithTheirPlace) {
    // Names itself as its source, so loading it must notice the circle instead of going round
    // without end.
    world.Define("Loop", R"({"type": "Mesh", "mesh": "Loop"})");
    // The second text is only a part of the expected message. The outline that crosses itself is a
    // bow tie: its edge from (0, 0) to (1, 1) cuts the one from (1, 0) to (0, 1). The grid asks
    // for 9999 cubed, almost a million million copies.
    const std::pair<const char*, const char*> cases[] = {
        {R"("parts": [{"box": 1}, {"box": 1, "sphere": 1}])", "parts[1]: expected one of box"},
        {R"("box": 1, "color": "plaid")", "no colour \"plaid\""},
        {R"("box": 1, "color": "#ffffff*dark")", "expected a factor"},
        {R"("box": 1, "omit": ["inside"])", "omit: expected top"},
        {R"("cylinder": [1])", "a cylinder is"},
        {R"("sphere": 1, "sides": 2)", "sides must be"},
        {R"("extrude": [[0, 0], [1, 1], [1, 0], [0, 1]])", "crosses itself"},
        {R"("extrude": [[0, 0], [0, 0], [0, 0]])", "three points"},
        {R"("box": 1, "repeat": {"grid": [9999, 9999, 9999]})", "copies"},
        {R"("mesh": "Loop")", "includes itself"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Load(mistake.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace Engine
