/*
 * Strikes a figure with two joints, Spine and Head, and reads back the pose that HitReaction and
 * BodySolver leave on them. Hit aims at the Zone on the head, and the world is stepped before the
 * bend is read.
 */
#include <gtest/gtest.h>

#include "engine/animation/BodySolver.h"
#include "engine/animation/HitReaction.h"
#include "engine/assets/Registry.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

class Zone : public Component {};

/// The spine is posed anew in every frame, and the head never.
class HitReactionTest : public testing::Test {
protected:
    void Hit() {
        figure->GetComponent<HitReaction>()->Hit(*head->GetComponent<Zone>(), kForward, head->Position() + kUp);
    }

    Testing::World world{[](Registry& registry) { registry.Add<Zone>("Zone"); }};
    Ref<SceneObject> figure = world.Spawn(R"({
        "rotation": [0, 120, 0],
        "components": {"HitReaction": {}, "BodySolver": {}, "Animator": {"controller": {"states": {"Idle": {
            "clip": {"length": 1, "loop": true, "tracks": {"Spine": {"rotation.y": 30}}}}}}}},
        "children": [{"name": "Spine", "position": [0, 1, 0],
                      "children": [{"name": "Head", "position": [0, 0.6, 0], "components": {"Zone": {}}}]}]})");
    Ref<SceneObject> spine = figure->Find("Spine");
    Ref<SceneObject> head = figure->Find("Head");
};

TEST_F(HitReactionTest, JoltsTheLimbAndItsParentsAlongTheForceAndSettles) {
    world.Step();
    Hit();
    world.Step(4);
    EXPECT_NEAR(AngleBetween(head->LocalRotation(), kNoRotation), 22, 3);
    // The figure is turned by 120 degrees about y, so a lean along the world's z with none along x
    // shows that the force is taken in world space and not in the figure's own.
    EXPECT_NEAR(spine->Up().z, 0.2, 0.04);
    EXPECT_NEAR(spine->Up().x, 0, 0.01);
    EXPECT_LT(glm::distance(figure->Up(), kUp), 1e-4);

    world.Run(1.5);
    EXPECT_TRUE(figure->GetComponent<BodySolver>()->IsSettled());
    // No track of the clip poses the head, so the solver itself has to bring it back, and exactly.
    EXPECT_EQ(head->LocalRotation(), kNoRotation);
    EXPECT_LT(glm::distance(spine->Up(), kUp), 1e-4);
}

TEST_F(HitReactionTest, HitsAddUpOnlyToALimitAndASolverThatIsOffTouchesNothing) {
    for (int pellet = 0; pellet < 20; ++pellet) Hit();
    world.Step(3);
    const Quat bent = head->LocalRotation();
    EXPECT_NEAR(AngleBetween(bent, kNoRotation), 45, 0.1);

    figure->GetComponent<BodySolver>()->SetEnabled(false);
    Hit();
    world.Step(10);
    // With nothing to pose it anew, the head stays just where the solver left it.
    EXPECT_EQ(head->LocalRotation(), bent);
}

}  // namespace
}  // namespace Engine
