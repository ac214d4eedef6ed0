#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

constexpr PixelSize kPortrait{540, 960};
constexpr PixelSize kLandscape{960, 540};
/// On the near side of the crate, which stands between the figure and the camera.
constexpr Vec3 kDestination{-2.2F, 0, 4};
/// Newton-seconds.
constexpr float kShove = 40;
/// Differences smaller than this are the same colour drawn twice.
constexpr float kSameColour = 0.02F;

std::string TestFile(std::string_view name) {
    std::ostringstream text;
    text << std::ifstream(Testing::TestData(name)).rdbuf();
    return text.str();
}

float Difference(const Color& a, const Color& b) {
    return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b));
}

/// The street, the figure and the panel together, drawn as a player would see them. With GRIMVALE_SHOTS set to a
/// folder, the pictures are written there to be looked at.
class Showcase : public testing::Test {
protected:
    Showcase() {
        Testing::World::Define("Street", TestFile("render/Street.json"));
        Testing::World::Define("Humanoid", TestFile("Humanoid.json"));
        Testing::World::Define("Showcase", TestFile("render/Showcase.json"));
        Testing::World::Define("EveryWidget", TestFile("ui/EveryWidget.json"));
        Slot<RenderSettings>().fog = {.enabled = true, .startDistance = 12, .endDistance = 70};
        scene = world.Spawn(R"({"template": "Showcase#Showcase"})");
        walker = scene->Find("Walker");
        panel = world.Spawn(R"({"template": "EveryWidget"})");
    }

    /// Draws the scene at that size, with and without one object, and keeps the pictures if asked to.
    std::pair<Picture, Picture> Draw(PixelSize size, SceneObject& hidden, std::string_view name) {
        Slot<Screen>().SetSize(size);
        world.Step();
        Picture shown = Slot<Drawing>().Capture();
        hidden.SetActive(false);
        world.Step();
        Picture without = Slot<Drawing>().Capture();
        hidden.SetActive(true);
        if (const char* folder = std::getenv("GRIMVALE_SHOTS")) {
            const auto file = [&](std::string_view which) {
                return std::filesystem::path(folder) /
                       fmt::format("showcase-{}-{}{}x{}.png", name, which, size.width, size.height);
            };
            shown.SavePng(file(""));
            without.SavePng(file("without-"));
        }
        return {std::move(shown), std::move(without)};
    }

    /// Where the camera sees a point, in pixels.
    glm::ivec2 PixelOf(const Vec3& point) const {
        const Vec3 pixel = scene->Find("Overlook")->GetComponent<Camera>()->WorldToScreenPoint(point);
        return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
    }

    Testing::World world;
    Ref<SceneObject> scene;
    Ref<SceneObject> walker;
    Ref<SceneObject> panel;
};

TEST_F(Showcase, TheFigureWalksRoundTheCrateAndFallsWhileThePanelStaysOnTop) {
    EXPECT_THAT(world.Lines(LogKind::Error), testing::IsEmpty());
    walker->GetComponent<NavMeshAgent>()->SetDestination(kDestination);
    ASSERT_TRUE(world.RunUntil([&] { return walker->Position().z < 9; }, 6));
    EXPECT_GT(std::abs(walker->Position().x - kDestination.x), 1.2) << "the figure went through the crate";
    const Vec3 chest = walker->Find("Spine")->Position();

    panel->SetActive(false);
    for (const auto& [size, name] : {std::pair{kPortrait, "walking"}, std::pair{kLandscape, "walking"}}) {
        const auto [shown, without] = Draw(size, *walker, name);
        const glm::ivec2 pixel = PixelOf(chest);
        EXPECT_GT(Difference(shown.At(pixel.x, pixel.y), without.At(pixel.x, pixel.y)), kSameColour) << size.width;
    }
    // Switching the figure off and on cleared its path.
    walker->GetComponent<NavMeshAgent>()->SetDestination(kDestination);
    panel->SetActive(true);

    ASSERT_TRUE(world.RunUntil([&] { return walker->Position().z < 6; }, 6));
    walker->GetComponent<NavMeshAgent>()->SetEnabled(false);
    const auto limbs = walker->GetComponentsInChildren<Rigidbody>();
    for (const auto& limb : limbs) limb->SetKinematic(false);
    // A shot in the chest, as a zombie would take it: upright on straight legs, a ragdoll would stand.
    walker->Find("Spine")->GetComponent<Rigidbody>()->AddForce({0, 0, kShove}, ForceMode::Impulse);
    ASSERT_TRUE(world.RunUntil([&] { return limbs.front()->IsSleeping(); }, 8));
    EXPECT_LT(walker->Find("Head")->Position().y, 0.5) << "the figure did not fall";

    for (const auto& [size, name] : {std::pair{kPortrait, "fallen"}, std::pair{kLandscape, "fallen"}}) {
        const auto [shown, without] = Draw(size, *panel, name);
        const glm::ivec2 middle{size.width / 2, size.height / 2};
        EXPECT_GT(Difference(shown.At(middle.x, middle.y), without.At(middle.x, middle.y)), kSameColour) << size.width;
    }
}

}  // namespace
}  // namespace Engine
