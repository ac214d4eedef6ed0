/*
 * Walks jointed figures along a street, lets them fall as ragdolls and checks that they neither
 * jump, come apart nor fall differently from run to run. AddFigure loads a figure, poses its legs
 * and sends it off with its NavMeshAgent; Drop switches that agent off and then makes each limb a
 * free body. One test frees a lone calf to measure the knee's limits, and the last counts the
 * frames that allocate memory while thirty figures are about.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Allocations.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

/// A street with a crate 5 m ahead, and jointed figures on it.
class Street {
public:
    Street() {
        // The crate is the second box, from -1 to 1 in x and from 4 to 6 in z, so the straight way
        // along x = 0 is blocked.
        world.Spawn(R"({"components": {"NavMeshSurface": {}, "BoxCollider": [
            {"size": [40, 1, 80], "center": [0, -0.5, 0]}, {"size": [2, 1, 2], "center": [0, 0.5, 5]}]}})");
    }

    Ref<SceneObject> AddFigure(const Vec3& from, const Vec3& to) {
        std::ostringstream json;
        json << std::ifstream(Testing::TestData("Humanoid.json")).rdbuf();
        const auto figure = world.Spawn(json.str());
        figure->SetPosition(from);
        figure->Find("LeftThigh")->SetLocalEulerAngles({-30, 0, 0});
        figure->Find("LeftCalf")->SetLocalEulerAngles({35, 0, 0});
        figure->Find("RightThigh")->SetLocalEulerAngles({-5, 0, 0});
        figure->Find("RightCalf")->SetLocalEulerAngles({15, 0, 0});
        figure->GetComponent<NavMeshAgent>()->SetDestination(to);
        return figure;
    }

    // Returns the limbs so that a caller can wait for them to sleep.
    static std::vector<Ref<Rigidbody>> Drop(SceneObject& figure) {
        figure.GetComponent<NavMeshAgent>()->SetEnabled(false);
        const auto limbs = figure.GetComponentsInChildren<Rigidbody>();
        for (const auto& limb : limbs) limb->SetKinematic(false);
        return limbs;
    }

    Testing::World world;
};

std::vector<Vec3> Centers(const SceneObject& figure) {
    std::vector<Vec3> centers;
    for (const auto& collider : figure.GetComponentsInChildren<Collider>()) centers.push_back(collider->WorldCenter());
    return centers;
}

TEST(Ragdoll, WalksRoundACrateFallsWithoutAJumpAndComesToRest) {
    Street street;
    const auto figure = street.AddFigure({0, 0, 0}, {0, 0, 12});
    ASSERT_TRUE(street.world.RunUntil([&] { return figure->Position().z > 5; }, 5));
    // The crate's side is at 1, so the figure has to pass with some room for its own width.
    EXPECT_GT(std::abs(figure->Position().x), 1.2);
    ASSERT_TRUE(street.world.RunUntil([&] { return figure->Position().z > 10; }, 5));

    // Beyond the joint's limit, and with a limb torn off.
    figure->Find("RightArm")->SetLocalEulerAngles({-160, 0, 0});
    figure->Find("LeftForearm")->GetComponent<Collider>()->SetEnabled(false);
    // Taken after the collider is switched off, so that both lists are made from the same state
    // and their indices match.
    const std::vector<Vec3> before = Centers(*figure);
    const auto limbs = Street::Drop(*figure);
    // Two steps of free fall come to about 9.81 * 0.02 * 0.02 * 3 = 0.012 m, so the bound of 0.02
    // leaves little for a jolt from the arm that starts beyond its limit.
    street.world.Step(2);
    const std::vector<Vec3> after = Centers(*figure);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_LT(glm::distance(before[i], after[i]), 0.02) << i;

    ASSERT_TRUE(street.world.RunUntil([&] { return limbs.front()->IsSleeping(); }, 6));
    // The head is low, so the figure lies down; the pelvis is not sunk into the ground.
    EXPECT_LT(figure->Find("Head")->Position().y, 0.5);
    EXPECT_GT(figure->Find("Pelvis")->Position().y, 0.05);
    for (const char* name : {"LeftCalf", "RightCalf"}) {
        const auto calf = figure->Find(name);
        // The calf's offset from its parent must be what it was: a joint that gave way would
        // stretch it.
        EXPECT_LT(glm::distance(calf->LocalPosition(), Vec3(0, -0.45F, 0)), 0.02) << name;
    }
}

TEST(Ragdoll, AKneeBendsOnlyBackwardsAndAsFarAsItsLimit) {
    Street street;
    const auto figure = street.AddFigure({0, 0, 0}, {0, 0, 0});
    // Lifts the figure so that the leg hangs clear of the street.
    figure->Find("Pelvis")->SetLocalPosition({0, 3, 0});
    const auto calf = figure->Find("LeftCalf")->GetComponent<Rigidbody>();
    calf->SetKinematic(false);
    const auto bendUnder = [&](float force) {
        for (int step = 0; step < 100; ++step) {
            // A force lasts for one step, so it is given anew in each.
            calf->AddRelativeForce(kForward * force);
            street.world.Step();
        }
        // The shin's direction in its parent's frame. Straight down, (0, -1, 0), gives 0 degrees
        // and straight back, (0, 0, -1), gives 90; atan2 goes on past that to the limit of 130.
        const Vec3 shin = calf->Owner().LocalRotation() * -kUp;
        return glm::degrees(std::atan2(-shin.z, -shin.y));
    };
    EXPECT_NEAR(bendUnder(100), 0, 3);
    EXPECT_NEAR(bendUnder(-100), 130, 3);
}

TEST(Ragdoll, ACrowdFallsTheSameWayInEveryRun) {
    const auto run = [] {
        Street street;
        std::vector<Ref<SceneObject>> figures;
        for (int i = 0; i < 8; ++i) figures.push_back(street.AddFigure({i - 4, 0, 0}, {0, 0, 8}));
        street.world.Run(2);
        for (const auto& figure : figures) Street::Drop(*figure);
        street.world.Run(1);
        figures.front()->Destroy();
        street.world.Run(1);
        std::vector<Vec3> heads;
        for (const auto& figure : figures) {
            // The figure destroyed halfway through the fall leaves an empty Ref, so seven heads
            // are compared.
            if (figure) heads.push_back(figure->Find("Head")->Position());
        }
        return heads;
    };
    const std::vector<Vec3> first = run();
    // Exact equality of floats: the slightest difference in the order of the work would show.
    EXPECT_EQ(first, run());
    for (const Vec3& head : first) EXPECT_LT(head.y, 1.4);
}

TEST(Ragdoll, ThirtyFiguresAllocateNothingInATypicalFrame) {
    Street street;
    // Stands where the figures set out, so that triggers are at work as well.
    street.world.Spawn(R"({"layer": "Blast", "components": {"SphereCollider": {"radius": 4, "isTrigger": true}}})");
    std::vector<Ref<SceneObject>> figures;
    for (int i = 0; i < 30; ++i) figures.push_back(street.AddFigure({i % 6 - 3, 0, -i / 6}, {0, 0, 30}));
    // Bullet allocates as it takes a body that has come to rest out of the moving ones: that is not a typical frame.
    const auto fallen = Street::Drop(*figures.back());
    ASSERT_TRUE(street.world.RunUntil(
        [&] { return std::ranges::all_of(fallen, [](const auto& limb) { return limb->IsSleeping(); }); }, 8));
    street.world.Step(3);

    int framesThatAllocate = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const auto before = AllocationCount();
        // The goal's x goes round from 0 to 4, so it differs from that of the frame before.
        for (const auto& figure : figures) figure->GetComponent<NavMeshAgent>()->SetDestination({frame % 5, 0, 30});
        Physics::Raycast({0, 1, 30}, -kForward, 200);
        street.world.Step();
        framesThatAllocate += AllocationCount() > before ? 1 : 0;
    }
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // There the count takes in Bullet's own allocations too, which it makes now and then as a body joins or leaves the
    // moving ones.
    constexpr int kRareFrames = 3;
    EXPECT_LE(framesThatAllocate, kRareFrames);
#else
    EXPECT_EQ(framesThatAllocate, 0);
#endif
    // Shows that the figures did walk, for standing still would make the count mean little.
    EXPECT_GT(figures.front()->Position().z, 3);
}

}  // namespace
}  // namespace Engine
