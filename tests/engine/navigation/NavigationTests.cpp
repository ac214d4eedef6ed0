/*
 * Spawns small levels from JSON and lets agents walk on the navigation mesh made from their
 * colliders. The tests cover the shape of the mesh, the paths over it, the time that walking
 * takes, how agents keep apart, and what happens when an agent is switched off or its level goes
 * away. Time passes only through Step, Run and RunUntil, so arrival is measured in simulated
 * seconds.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

/// A yard of 30 by 30 m with a house in the middle, and an island beyond it.
constexpr std::string_view kYard = R"({"components": {"NavMeshSurface": {}}, "children": [
    {"components": {"BoxCollider": {"size": [30, 1, 30], "center": [0, -0.5, 0]}}},
    {"components": {"BoxCollider": {"size": [6, 9, 6], "center": [0, 4.5, 0]}}},
    {"components": {"BoxCollider": {"size": [6, 1, 6], "center": [0, -0.5, 25]}}},
    {"position": [10, 1, 0], "scale": 3, "components": {"BoxCollider": {"isTrigger": true}}},
    {"position": [10, 1, 0], "scale": 3, "components": {"BoxCollider": {}, "Rigidbody": {"isKinematic": true}}}]})";

class NavigationTest : public testing::Test {
protected:
    Ref<NavMeshAgent> AddAgent(const Vec3& position) {
        const auto object = SceneObject::Create("Agent");
        // The position is set before the agent is added, so that it finds its place on the mesh
        // from there.
        object->SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }
    static float DistanceTo(const Ref<NavMeshAgent>& agent, const Vec3& point) {
        return glm::distance(agent->Owner().Position(), point);
    }

    // Must come before the yard, which is spawned into it.
    Testing::World world;
    Ref<SceneObject> yard = world.Spawn(kYard);
};

TEST_F(NavigationTest, TheMeshCoversOpenGroundOnly) {
    const NavMesh& mesh = *yard->GetComponent<NavMeshSurface>()->Mesh();
    EXPECT_NEAR(mesh.NearestPoint({10, 0.5F, 0}, 0.6F).value().y, 0, 0.01) << "triggers and bodies leave no hole";
    // The walls stand 3 m from the middle and the mesh keeps a margin from them, so nothing is
    // within reach.
    EXPECT_FALSE(mesh.NearestPoint({0, 0, 0}, 3)) << "within the house";

    const NavPath round = mesh.FindPath({0, 0, -7}, {0, 0, 7});
    EXPECT_TRUE(round.complete);
    // The straight line of 14 m is blocked. Round two corners about 3.5 m out on both axes, the
    // way is 4.95 + 7 + 4.95 = 16.9 m.
    EXPECT_NEAR(round.Length(), 17, 1);
    const NavPath toIsland = mesh.FindPath({0, 0, 7}, {0, 0, 25});
    EXPECT_FALSE(toIsland.complete);
    // The yard ends at z = 15 and the island begins at 22, so the path leads to the yard's edge,
    // less the margin.
    EXPECT_NEAR(toIsland.corners.back().z, 14.5, 0.5);
}

TEST_F(NavigationTest, ASurfaceKeepsToItsAreaAndSaysWhenItIsEmpty) {
    const auto bounded = world.Spawn(R"({"components": {"BoxCollider": {"size": [5000, 1, 5000]},
                                         "NavMeshSurface": {"size": [10, 4, 10], "center": [20, 0, 0]}}})");
    // The area is 10 m wide around x = 20 and so begins at 15, however large the collider; the
    // margin adds about 0.3 m.
    EXPECT_NEAR(bounded->GetComponent<NavMeshSurface>()->Mesh()->NearestPoint({0, 0, 0}, 99).value().x, 15.3, 0.4);

    world.Spawn(R"({"components": {"NavMeshSurface": {}}})");
    EXPECT_THAT(world.TakeLines(LogKind::Error), testing::ElementsAre(testing::HasSubstr("no collider to walk on")));
}

TEST_F(NavigationTest, AnAgentArrivesOnTimeAtAnyFrameRate) {
    for (const double frameSeconds : {1.0 / 120, 1.0 / 30, 1.0 / 3}) {
        SCOPED_TRACE(frameSeconds);
        const auto agent = AddAgent({-7, 0, 0});
        ASSERT_TRUE(agent->SetDestination({7, 0, 0}));
        EXPECT_NEAR(agent->RemainingDistance(), 17, 1);
        // The cast drops part of a frame: at 3 frames a second, 4 s are 12 steps, but the 2.4 s
        // below become 7 steps or 2.33 s.
        world.Step(static_cast<int>(4 / frameSeconds), frameSeconds);
        EXPECT_GT(agent->RemainingDistance(), 2);
        world.Step(static_cast<int>(2.4 / frameSeconds), frameSeconds);
        EXPECT_EQ(agent->RemainingDistance(), 0);
        EXPECT_LT(DistanceTo(agent, {7, 0, 0}), 0.01);
        // The last stretch runs from the corner of the house to the goal, about as much along x as
        // along z, so the agent faces x by roughly 0.7.
        EXPECT_GT(agent->Owner().Forward().x, 0.5);
        // Otherwise it would stand at the goal of the next round's agent.
        agent->Owner().Destroy();
    }
}

TEST_F(NavigationTest, OffTheMeshMeansTheNearestPointOnIt) {
    const auto agent = AddAgent({-40, 3, 8});
    // With turning switched off, the rotation must stay exactly as it was, which the last line
    // checks.
    agent->updateRotation = false;
    world.Step();
    EXPECT_LT(DistanceTo(agent, {-14.7F, 0, 8}), 0.4);
    // The goal lies far outside the yard, so the agent walks to the nearest edge and counts as
    // arrived there.
    agent->SetDestination({500, 0, 8});
    ASSERT_TRUE(world.RunUntil([&] { return agent->RemainingDistance() == 0; }, 12));
    EXPECT_LT(DistanceTo(agent, {14.7F, 0, 8}), 0.4);
    EXPECT_EQ(agent->Owner().Rotation(), kNoRotation);
}

TEST_F(NavigationTest, WalkersSideBySideKeepTheirLinesAndThoseHeadOnGiveWay) {
    const auto left = AddAgent({-10, 0, -12});
    const auto right = AddAgent({-10, 0, -11});
    const auto east = AddAgent({-10, 0, -8});
    // This pair walks towards each other on lines only 0.1 m apart, so one or both must step
    // aside, while the first pair has 1 m between its lines and no reason to.
    const auto west = AddAgent({10, 0, -8.1F});
    left->SetDestination({10, 0, -12});
    right->SetDestination({10, 0, -11});
    east->SetDestination({10, 0, -8});
    west->SetDestination({-10, 0, -8.1F});
    float widest = 0;
    float nearest = 100;
    // 240 frames at 30 a second are 8 s, enough for the 20 m. The extremes are taken in each
    // frame, because the end positions would not show a swerve or a near collision.
    for (int frame = 0; frame < 240; ++frame) {
        world.Step(1, 1.0 / 30);
        widest =
            std::max({widest, std::abs(left->Owner().Position().z + 12), std::abs(right->Owner().Position().z + 11)});
        nearest = std::min(nearest, DistanceTo(east, west->Owner().Position()));
    }
    EXPECT_LT(widest, 0.02);
    EXPECT_GT(nearest, 0.6);
    EXPECT_LT(DistanceTo(left, {10, 0, -12}), 0.1);
    EXPECT_LT(DistanceTo(west, {-10, 0, -8.1F}), 0.1);
}

TEST_F(NavigationTest, ChasersSurroundTheirPreyWithoutPushingIt) {
    const Vec3 goal(8, 0, 8);
    // Has no destination, so any movement would come from being pushed.
    const auto prey = AddAgent(goal);
    std::vector<Ref<NavMeshAgent>> chasers;
    // More than the crowd first has room for.
    for (int i = 0; i < 80; ++i) {
        // Ten in a row and 1 m apart, from (-14, -14) for the first to (-5, -7) for the last.
        chasers.push_back(AddAgent({i % 10 - 14, 0, i / 10 - 14}));
        chasers.back()->stoppingDistance = 1.5F;
        chasers.back()->SetDestination(goal);
    }
    world.Run(16);

    EXPECT_LT(DistanceTo(prey, goal), 0.01);
    EXPECT_GE(std::ranges::count_if(chasers, [&](const auto& chaser) { return DistanceTo(chaser, goal) <= 1.5F; }), 6);
    for (const auto& chaser : chasers) {
        EXPECT_GT(DistanceTo(chaser, goal), 1);
        // There is no room for all 80 within the stopping distance, so the others must wait close
        // behind.
        EXPECT_LT(DistanceTo(chaser, goal), 9);
        for (const auto& other : chasers) {
            // Stopping at the chaser itself checks each pair once and never compares one with
            // itself.
            if (other == chaser) break;
            ASSERT_GT(DistanceTo(chaser, other->Owner().Position()), 0.4);
        }
    }
}

TEST_F(NavigationTest, SwitchingOffAndOnPlacesTheAgentAndClearsItsPath) {
    const auto agent = AddAgent({-10, 0, -10});
    agent->SetDestination({10, 0, -10});
    world.Run(1);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 9}));
    // No path leads from the yard to the island, so standing there at the end shows that the agent
    // was placed anew and did not walk.
    agent->Owner().SetPosition({0, 0, 25});
    agent->SetEnabled(true);
    world.Run(1);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(DistanceTo(agent, {0, 0, 25}), 0.01);
}

TEST_F(NavigationTest, AnAgentOutlivesItsLevel) {
    const auto agent = AddAgent({-7, 0, 0});
    agent->SetDestination({-7, 0, 10});
    world.Run(0.1);

    yard->Destroy();
    const auto field = world.Spawn(
        R"({"components": {"NavMeshSurface": {}, "BoxCollider": {"size": [30, 1, 30], "center": [0, -0.5, 0]}}})");
    // The path belonged to the mesh that is gone. The agent moves to the new one without being
    // added again, but needs a new destination.
    EXPECT_FALSE(agent->HasPath());
    agent->SetDestination({0, 0, 0});
    world.Run(4);
    EXPECT_LT(DistanceTo(agent, {0, 0, 0}), 0.01) << "where the old level had its house";

    field->Destroy();
    world.Step(2);
    // With no mesh left a destination is refused, and the remaining distance is 0, so 0 alone does
    // not prove an arrival.
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

}  // namespace
}  // namespace Engine
