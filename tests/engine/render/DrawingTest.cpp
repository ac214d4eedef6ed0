/*
 * Draws small scenes and judges them by their pixels and by the numbers of triangles and calls
 * they took. A test spawns objects, lets the camera project a point onto the screen and reads that
 * pixel from a new capture. Every such look draws the scene again, so the statistics belong to the
 * latest look or draw, and the order of looks and checks matters. Most boxes glow fully, which
 * shows them in their plain colour and makes them easy to tell apart.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Area.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

// Measures the three channels together and ignores alpha. An error of 0.02 in one channel passes,
// while 0.02 in all three makes about 0.035 and fails.
MATCHER_P(Looks, wanted, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.03F;
}

/// A camera two metres above the origin that looks along z.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() { Slot<Screen>().SetSize({90, 160}); }

    // The mesh is pasted in as JSON, so it is either an object or an asset's name with its quotes.
    // The doubled braces in the format come out as single ones.
    Ref<MeshRenderer> Add(const Vec3& position, std::string_view mesh, Ref<SceneObject> parent = {}) {
        const auto object = world.Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"mesh": {}}}}}}})", mesh));
        object->SetPosition(position);
        object->SetParent(parent);
        return object->GetComponent<MeshRenderer>();
    }
    Ref<MeshRenderer> AddRedBox(const Vec3& position, Ref<SceneObject> parent = {}) {
        return Add(position, R"({"box": 1, "color": "#ff0000", "glow": 1})", parent);
    }
    Ref<SceneObject> AddScenery() { return world.Spawn(R"({"components": {"StillScenery": {}}})"); }

    // The pixel is cut down to whole numbers and not checked against the picture, so the point
    // must lie in front of the camera and on the screen.
    Color Seen(const Vec3& point) {
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        return drawing.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Compares exactly, unlike Looks, so pixels blended at a smoothed edge count for neither
    // colour.
    int Count(const Color& color) {
        const Picture picture = drawing.Capture();
        int count = 0;
        for (int y = 0; y < picture.Size().height; ++y) {
            for (int x = 0; x < picture.Size().width; ++x) count += picture.At(x, y) == color ? 1 : 0;
        }
        return count;
    }

    // Declared first, because the camera below is spawned in it while the members are initialised.
    Testing::World world;
    Drawing& drawing = Slot<Drawing>();
    Ref<Camera> camera =
        world.Spawn(R"({"position": [0, 2, 0], "components": {"Camera": {}}})")->GetComponent<Camera>();
};

TEST_F(DrawingTest, ThingsAreDrawnWhereTheCameraProjectsThemOnAScreenOfAnyShape) {
    const Vec3 place(2.5, 4, 10);
    AddRedBox(place);
    camera->Owner().SetEulerAngles({-3, 5, 10});
    for (const PixelSize size : {PixelSize{90, 160}, {160, 90}, {60, 240}, {600, 90}}) {
        Slot<Screen>().SetSize(size);
        const Vec3 pixel = camera->WorldToScreenPoint(place);
        // The place is right of the middle and above it on every shape, so a picture that was
        // mirrored or upside down would miss the box.
        EXPECT_TRUE(pixel.x > size.width / 2.0 && pixel.y > size.height / 2.0);
        EXPECT_THAT(Seen(place), Looks(kRed));
    }
    EXPECT_LT(camera->WorldToScreenPoint({0, 2, -5}).z, 0);
    // A screen without any area still gives a picture, of a single pixel.
    Slot<Screen>().SetSize({0, 0});
    EXPECT_EQ(drawing.Capture().Size(), (PixelSize{1, 1}));
}

TEST_F(DrawingTest, SunlightIsWarmAndStillSceneryCastsCoolShadows) {
    const auto scenery = AddScenery();
    world.Spawn(R"({"components": {"Environment": {"sunAzimuth": -90, "sunElevation": 45}}})");
    Add({}, R"({"plane": [60, 60], "color": "#c0c0c0"})", scenery);
    // With the sun at 45 degrees, a wall 3 high throws a shadow 3 long, from about x = -3 to 0. So
    // x = -1.5 lies in the shadow and x = 1.5 in the sun.
    Add({-3, 1.5, 10}, R"({"box": [0.2, 3, 6]})", scenery);
    const Color sunlit = Seen({1.5, 0, 10});
    const Color shaded = Seen({-1.5, 0, 10});
    EXPECT_GT(sunlit.r, sunlit.b);
    EXPECT_GT(shaded.b, shaded.r);
    EXPECT_LT(shaded.g, sunlit.g * 0.8);

    world.Spawn(R"({"position": [1.5, 0, 10], "components": {"ContactShadow": {"size": [2, 4]}}})");
    EXPECT_LT(Seen({1.5, 0, 10}).g, sunlit.g * 0.7);
}

TEST_F(DrawingTest, FogIsLinearAndEndsInTheSkyButSparesBackdrops) {
    Slot<RenderSettings>().fog = {true, 10, 30, kGreen};
    // The near face of the box is at z = 20, halfway through the fog: (20 - 10) / (30 - 10) = 0.5,
    // so half red and half green.
    const auto box = AddRedBox({0, 2, 20.5});
    EXPECT_THAT(Seen({0, 2, 20}), Looks(Color{0.5, 0.5, 0}));
    box->Owner().SetPosition({0, 2, 40});
    EXPECT_THAT(Seen({0, 2, 40}), Looks(kGreen));
    // A box has 12 triangles, so fewer than that means it was left out once the fog hid it wholly.
    EXPECT_LT(drawing.statistics.triangles, 12);
    // Without fog of its own the box counts as a backdrop: it must be drawn again at 40, beyond
    // the fog's end.
    box->OwnMaterial()->fog = 0;
    EXPECT_THAT(Seen({0, 2, 40}), Looks(kRed));
}

TEST_F(DrawingTest, SaturationReachesMeshesAndSky) {
    AddRedBox({0, 2, 5});
    world.Spawn(R"({"components": {"PostProcessVolume": {"saturation": -100}}})");
    // Red without its saturation leaves only its share of the brightness, about 0.21.
    EXPECT_THAT(Seen({0, 2, 5}), Looks(Color{0.21F, 0.21F, 0.21F}));
    const Color sky = Seen({0, 4, 5});
    EXPECT_NEAR(sky.r, sky.b, 0.01);
}

TEST_F(DrawingTest, ARenderersOwnMaterialDissolvesItAloneAndAsOne) {
    // Both boxes name this one material, so a dissolve that reached the shared asset would show on
    // the green box too.
    world.Define("Ash", R"({"type": "Material"})");
    Add({0, 2, 8}, R"({"box": [20, 20, 0.1], "color": "#0000ff", "glow": 1})");
    const auto renderers = world
                               .Spawn(R"({"children": [
        {"position": [0, 3, 5], "components": {"MeshRenderer": {"mesh": {"box": 1, "color": "#ff0000", "glow": 1}, "material": "Ash"}}},
        {"position": [0, 1, 5], "components": {"MeshRenderer": {"mesh": {"box": 1, "color": "#00ff00", "glow": 1}, "material": "Ash"}}}
    ]})")
                               ->GetComponentsInChildren<MeshRenderer>();
    // Where the red box is whole, less its smoothed edge: the wall behind is blue, and the other box green.
    Area area{Vec2(INFINITY), Vec2(-INFINITY)};
    const Picture whole = drawing.Capture();
    for (int y = 0; y < whole.Size().height; ++y) {
        for (int x = 0; x < whole.Size().width; ++x) {
            if (whole.At(x, y).r > 0.9F) area = {glm::min(area.min, Vec2(x, y)), glm::max(area.max, Vec2(x, y))};
        }
    }
    // Guards the checks below: an area without pixels would give an empty list, and Each accepts
    // an empty list.
    ASSERT_GT(area.max.x - area.min.x, 10);
    // Takes only what lies strictly inside the area: of columns 30 to 50 it would read 31 to 49.
    const auto inside = [&] {
        const Picture picture = drawing.Capture();
        std::vector<Color> seen;
        for (int y = static_cast<int>(area.min.y) + 1; y < static_cast<int>(area.max.y); ++y) {
            for (int x = static_cast<int>(area.min.x) + 1; x < static_cast<int>(area.max.x); ++x) {
                seen.push_back(picture.At(x, y));
            }
        }
        return seen;
    };
    // Counted while both boxes are whole, to show at the end that the green one never changed.
    const int green = Count(kGreen);
    // Belongs to this renderer alone, so what is set on it leaves Ash and the other box as they
    // were.
    const Ref<Material> own = renderers[0]->OwnMaterial();

    // The first quarter darkens it, still whole; then it thins out evenly, with no pattern: half of it is left at
    // 0.625.
    const struct {
        float amount;
        Color looks;
    } kSteps[] = {{0.25F, {0.55F, 0.06F, 0.1F}}, {0.625F, {0.16F, 0.05F, 0.58F}}, {1, {0, 0, 1}}};
    for (const auto& [amount, looks] : kSteps) {
        own->SetFloat("_DissolveAmount", amount);
        const std::vector<Color> seen = inside();
        EXPECT_THAT(seen, testing::Each(Looks(looks))) << amount;
    }
    EXPECT_EQ(Count(kGreen), green);
    EXPECT_EQ(own->GetFloat("_DissolveAmount"), 1);
    EXPECT_THROW(own->SetFloat("color", 1), std::out_of_range);
}

TEST_F(DrawingTest, ABodyIsDrawnTwiceOnlyOnceItThinsOut) {
    const auto box = AddRedBox({0, 2, 4});
    const Color whole = Seen({0, 2, 4});
    // The count for the box drawn once, taken from the look just above. The steps below are
    // measured against it.
    const std::size_t once = drawing.statistics.triangles;
    // The extra is what a second drawing of the box costs: 12 triangles, or none while it only
    // darkens. The amount kWithered itself still belongs to the cheap side.
    const struct {
        float amount;
        std::size_t extra;
    } kSteps[] = {{0.15F, 0}, {Surface::kWithered, 0}, {0.3F, 12}, {0.9F, 12}};
    for (const auto& [amount, extra] : kSteps) {
        box->OwnMaterial()->dissolve = amount;
        // This look makes the frame whose triangles are counted next, so it has to come before
        // that check.
        const Color seen = Seen({0, 2, 4});
        EXPECT_EQ(drawing.statistics.triangles, once + extra) << amount;
        if (extra == 0) {
            EXPECT_LT(seen.r, whole.r - 0.1F) << "withering darkens it: " << amount;
        }
    }
}

TEST_F(DrawingTest, AFadingBodyHidesItsOwnFarSideButShowsWhatFadesBehindIt) {
    Add({0, 2, 9}, R"({"box": [20, 20, 0.1], "color": "#0000ff", "glow": 1})");
    const auto front = AddRedBox({0, 2, 4});
    // Within the red box's outline, and of the same body.
    const auto within = Add({0, 2, 5}, R"({"box": 0.5, "color": "#00ff00", "glow": 1})");
    const auto behind = Add({0, 2, 7}, R"({"box": 3, "color": "#ffff00", "glow": 1})");
    const auto fade = [](const Ref<MeshRenderer>& renderer, float amount) {
        renderer->OwnMaterial()->dissolve = amount;
    };
    fade(front, 0.625F);
    // At 1 a body is gone entirely, so the first look holds only the red box, half thinned out,
    // and the blue wall.
    fade(behind, 1);
    fade(within, 1);
    const Color alone = Seen({0, 2, 4});
    EXPECT_THAT(alone, Looks(Color{0.16F, 0.05F, 0.58F}));
    // The green box is now as visible as the red one in front of it, yet the colour must not
    // change, since the two count as one body.
    fade(within, 0.625F);
    EXPECT_THAT(Seen({0, 2, 4}), Looks(alone)) << "the body's far side stays hidden as it thins";

    // The yellow box was added last, but has to be drawn before the red one to be seen through it.
    // It brings in green and covers some of the wall's blue.
    fade(behind, 0.4F);
    const Color over = Seen({0, 2, 4});
    EXPECT_GT(over.g, alone.g + 0.05F) << "a body that fades behind it is drawn first";
    EXPECT_LT(over.b, alone.b - 0.05F);
}

TEST_F(DrawingTest, WhatIsInFrontShowsThroughAWall) {
    Add({0, 2, 1}, R"({"box": [9, 9, 0.1], "color": "#00ff00", "glow": 1})");
    const auto gun = AddRedBox({0, 2, 3});
    EXPECT_THAT(Seen({0, 2, 3}), Looks(kGreen));
    // The component sits on the parent and works on the renderer below it. The box itself stays
    // behind the wall.
    gun->Owner().SetParent(world.Spawn(R"({"components": {"DrawInFront": {}}})"));
    EXPECT_THAT(Seen({0, 2, 3}), Looks(kRed));
}

TEST_F(DrawingTest, StillSceneryIsCulledAndStillFollowsChanges) {
    const auto scenery = AddScenery();
    // The boxes stand from z = -200 to 19 and the camera at 0 looks forwards, so some 20 of the
    // 220 can be in view. The check below allows a quarter, 660 triangles.
    Add({0, -5, -200}, R"({"box": 1, "repeat": {"count": 220, "step": [0, 0, 1]}})", scenery);
    const auto box = AddRedBox({0, 2, 10}, scenery);
    EXPECT_THAT(Seen({0, 2, 10}), Looks(kRed));
    EXPECT_LT(drawing.statistics.triangles, 220 * 12 / 4);

    // The box has been drawn as scenery at its old place, so the move must both show it here and
    // clear it from there.
    box->Owner().SetPosition({0, 5, 10});
    EXPECT_THAT(Seen({0, 5, 10}), Looks(kRed));
    EXPECT_THAT(Seen({0, 2, 10}), testing::Not(Looks(kRed)));
    box->Owner().SetPosition({0, 4, 10});
    drawing.Draw();
    EXPECT_EQ(drawing.statistics.bakedTriangles, 0) << "What has moved once is not merged again.";

    AddRedBox({0, 2, 10}, scenery);
    // Draws the new box once before the scenery goes, so that anything kept from that draw would
    // show up in the count.
    drawing.Draw();
    scenery->Destroy();
    world.Step();
    EXPECT_EQ(Count(kRed), 0);
}

TEST_F(DrawingTest, ManyMovingMeshesTakeFewCallsAndLookAlikeInstancedMirroredOrJoined) {
    world.Define("Limb", R"({"type": "Mesh", "box": 0.8, "color": "#ff8000"})");
    const auto addLimb = [&](float x, float y, float scaleX) {
        const auto limb = Add({x, y, 10}, R"("Limb")");
        limb->Owner().SetEulerAngles({0, 20, 0});
        // A negative scale mirrors the limb and so reverses the winding of its triangles. It must
        // still show its outer faces and look like the others.
        limb->Owner().SetLocalScale({scaleX, 1, 1});
        limb->tint = Color{0.5, 1, 1};
    };
    addLimb(0, 4, 1);
    // The limb is alone in the scene here, and its colour is the measure for the crowded scene
    // below.
    const Color joined = Seen({0, 4, 10});
    addLimb(0, 6, -1);
    for (int copy = 0; copy < 30; ++copy) {
        addLimb(2, static_cast<float>(copy) / 10, 1);
        AddRedBox({-2, static_cast<float>(copy) / 10, 10});
    }
    EXPECT_THAT(Seen({0, 4, 10}), Looks(joined));
    EXPECT_THAT(Seen({0, 6, 10}), Looks(joined));
    // By now there are 32 limbs and 30 red boxes, 62 meshes of 12 triangles each, so four calls
    // are only enough if many meshes share one.
    EXPECT_LE(drawing.statistics.calls, 4);
    EXPECT_GE(drawing.statistics.triangles, 62 * 12);
}

TEST_F(DrawingTest, EdgesAreSmooth) {
    // Turned by 20 degrees so that its edges cut across the rows of pixels. An upright box might
    // leave little to smooth.
    AddRedBox({0, 2, 4})->Owner().SetEulerAngles({0, 0, 20});
    Add({0, 2, 6}, R"({"box": [99, 99, 1], "color": "#00ff00", "glow": 1})");
    // The green wall fills the view, so a pixel that is neither pure red nor pure green is a
    // blended edge. Without smoothing none of the 14400 may be left over.
    EXPECT_GT(90 * 160 - Count(kRed) - Count(kGreen), 60);
    Slot<RenderSettings>().smoothEdges = false;
    EXPECT_EQ(Count(kRed) + Count(kGreen), 90 * 160);
}

TEST_F(DrawingTest, ParticlesCoverOrAddAndHideBehindWalls) {
    Add({0, 2, 6}, R"({"box": [9, 9, 0.1], "color": "#00ff00", "glow": 1})");
    // One particle stands before the wall at z = 6, one behind it, and one before it that adds its
    // light: red on green gives yellow.
    world.Spawn(R"({"components": {"ParticleSystem": {"playOnEnable": true, "effect": {"emitters": [
        {"count": 1, "colors": ["#ff0000"], "position": [0, 1, 5]},
        {"count": 1, "colors": ["#ff0000"], "position": [0, 2, 7]},
        {"count": 1, "colors": ["#ff0000"], "position": [0, 3, 5], "additive": 1}]}}}})");
    EXPECT_THAT(Seen({0, 1, 5}), Looks(kRed));
    EXPECT_THAT(Seen({0, 2, 7}), Looks(kGreen));
    EXPECT_THAT(Seen({0, 3, 5}), Looks(Color{1, 1, 0}));
}

TEST_F(DrawingTest, GizmosShowOnlyWhenAskedFor) {
    struct Marker : Component, GizmoSource {
        void OnDrawGizmos(Gizmos& gizmos) override {
            gizmos.color = kRed;
            // The sphere is drawn at the origin of this space, which puts it at the very point
            // looked at below.
            gizmos.space.position = {0, 3, 5};
            gizmos.DrawSphere({}, 0.3F);
        }
    };
    SceneObject::Create("Marker")->AddComponent<Marker>();
    EXPECT_EQ(Count(kRed), 0);
    drawing.showGizmos = true;
    EXPECT_THAT(Seen({0, 3, 5}), Looks(kRed));
}

}  // namespace
}  // namespace Engine
