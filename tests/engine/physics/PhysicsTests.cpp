/*
 * Drives the physics of a small test world and checks what rays, overlap queries, listeners and
 * bodies report. Each test gets a fresh world with a ground whose top is at y = 0, spawns objects
 * from JSON, moves them or lets frames run, and compares the outcome with expected positions,
 * speeds and events. TouchLog turns the callbacks of triggers and contacts into lines that a test
 * can compare in order. A frame lasts 0.02 s unless a test says otherwise, and the expected speeds
 * rest on that.
 */
#include <gmock/gmock.h>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hears both kinds of event, so those of triggers and of contacts land in one list in the order in
// which they came. A stay raises a count without adding a line, which keeps the list the same
// however many steps an overlap lasts.
class TouchLog final : public Component, public TriggerListener, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnContactEnter(Collider& other) override { Note("touch", other); }
    void OnContactStay(Collider&) override { ++stays; }
    void OnContactExit(Collider& other) override { Note("leave", other); }

    std::vector<std::string> lines;
    int stays = 0;

private:
    // Copies the name into the text, so a line can still be read after the other object is
    // destroyed.
    void Note(const std::string& what, const Collider& other) { lines.push_back(what + " " + other.Owner().Name()); }
};

class PhysicsTest : public testing::Test {
protected:
    Ref<Rigidbody> SpawnBody(std::string_view json) { return world.Spawn(json)->GetComponent<Rigidbody>(); }

    // Must be declared before the ground, whose initialiser spawns into it.
    Testing::World world;
    Ref<SceneObject> ground = world.Spawn(
        R"({"name": "Ground", "components": {"BoxCollider": {"size": [60, 1, 120], "center": [0, -0.5, 0]}}})");
};

TEST_F(PhysicsTest, RaysHitEachShapeWhereItIsWithItsNormal) {
    struct Case {
        const char* object;
        float distance;
        Vec3 normal;
    };
    // The surface lies at 30 less the shape's reach towards the ray. The box is 4 long: 30 - 2 =
    // 28. The sphere of radius 0.5 is 0.3 to the side: 30 - sqrt(0.25 - 0.09) = 29.6, with the
    // normal (-0.3, 0, -0.4) / 0.5. The first capsule is turned to lie along the ray and is met at
    // its end, 1 m out; the thin one is met on its side, at 30 - 0.05.
    const Case cases[] = {
        {R"({"scale": [1, 1, 4], "components": {"BoxCollider": {}}})", 28, -kForward},
        {R"({"components": {"SphereCollider": {"center": [0.3, 0, 0], "isTrigger": true}}})", 29.6F, {-0.6F, 0, -0.8F}},
        {R"({"rotation": [0, 90, 0], "components": {"CapsuleCollider": {"axis": "X"}}})", 29, -kForward},
        {R"({"components": {"CapsuleCollider": {"radius": 0.05, "center": [0, 0.5, 0]}}})", 29.95F, -kForward},
        {R"({"components": {"Rigidbody": {}, "BoxCollider": [{"center": [5, 0, 0]}, {}]}})", 29.5F, -kForward},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.object);
        const auto object = world.Spawn(test.object);
        // At the origin the object's top is below the ray, so the hit that follows comes from the
        // move alone, with no step between.
        EXPECT_FALSE(Physics::Raycast({0, 2, 0}, kForward, 200));
        object->SetPosition({0, 2, 30});

        // The direction is three times unit length, yet the distance must come back in metres.
        const auto hit = Physics::Raycast({0, 2, 0}, kForward * 3.0F, 200);
        ASSERT_TRUE(hit);
        // For the body with two boxes the first is 5 m to the side, so the hit has to name the
        // right collider and not just the body.
        EXPECT_EQ(hit->collider, object->GetComponents<Collider>().back());
        EXPECT_NEAR(hit->distance, test.distance, 0.02);
        EXPECT_LT(AngleBetween(hit->normal, test.normal), 2);
        EXPECT_FALSE(Physics::Raycast({0, 2, 0}, kForward, test.distance - 0.1F));
        object->Destroy();
    }
}

TEST_F(PhysicsTest, ShortAndGlancingRaysFindALargeFloor) {
    for (int i = 0; i < 200; ++i) {
        const Vec3 target(static_cast<float>(i % 20) * 2.9F - 28, 0, static_cast<float>(i) * 0.57F - 57);
        const auto below = Physics::Raycast(target + kUp * 0.1F, -kUp, 0.45F);
        // The direction runs from eye height to the target. For the target at (-28, -57), some 63
        // m away, the ray comes down at less than 2 degrees.
        const auto glancing = Physics::Raycast(kUp * 1.7F, target - kUp * 1.7F, 200);
        ASSERT_TRUE(below && glancing) << i;
        EXPECT_NEAR(below->point.y, 0, 0.011);
        EXPECT_NEAR(glancing->point.y, 0, 0.011);
        EXPECT_EQ(below->normal, kUp);
    }
}

TEST_F(PhysicsTest, QueriesPassOverMaskedDisabledAndDoomedColliders) {
    const auto near = world.Spawn(R"({"layer": "Blast", "position": [0, 5, 2], "components": {"SphereCollider": {}}})");
    const auto far = world.Spawn(R"({"position": [0, 5, 4], "components": {"BoxCollider": {}}})");
    const auto sphere = near->GetComponent<Collider>();
    const auto box = far->GetComponent<Collider>();
    const LayerMask noBlast = ~LayerMask{1U << near->Layer()};
    const Vec3 eye(0, 5, 0);

    EXPECT_EQ(Physics::Raycast(eye, kForward, 9)->collider, sphere);
    EXPECT_EQ(Physics::Raycast(eye, kForward, 9, noBlast)->collider, box);
    EXPECT_EQ(Physics::Raycast(near->Position(), kForward, 9)->collider, box) << "it starts in the sphere";
    EXPECT_THAT(Physics::OverlapSphere(eye, 4), ElementsAre(sphere, box));
    EXPECT_THAT(Physics::OverlapSphere(eye, 4, noBlast), ElementsAre(box));
    // The box's nearest corner, (0.5, 5.5, 4.5), is 0.3 away on each axis and so 0.52 in all,
    // beyond the radius of 0.4.
    EXPECT_FALSE(Physics::CheckSphere({0.8F, 5.8F, 4.8F}, 0.4F)) << "only their bounding boxes overlap";

    // No step runs after these two changes: both colliders must drop out of the queries at once.
    sphere->SetEnabled(false);
    far->Destroy();
    EXPECT_FALSE(Physics::Raycast(eye, kForward, 9));
    EXPECT_THAT(Physics::OverlapSphere(eye, 4), IsEmpty());
}

TEST_F(PhysicsTest, QueriesSeeAtOnceWhatMovedOrChangedLayerBetweenThem) {
    const auto cart = world.Spawn(R"({"position": [0, 5, 2], "children": [
        {"name": "Crate", "position": [0, 0, 1], "components": {"BoxCollider": {}}}]})");
    const auto crate = cart->Find("Crate");
    const int blast = world.Spawn(R"({"layer": "Blast"})")->Layer();
    const LayerMask noBlast = ~LayerMask{1U << blast};
    ASSERT_TRUE(crate);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kForward, 9));

    // The crate moves through its parent, so a query has to take up changes made higher in the
    // hierarchy. The second round repeats this after a step has run.
    for (int round = 0; round < 2; ++round) {
        cart->SetPosition({10, 5, 2});
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kForward, 9)) << round;
        // The crate's centre is at z = 2 + 1, so its near face is at 2.5.
        EXPECT_NEAR(Physics::Raycast({10, 5, 0}, kForward, 9)->distance, 2.5, 0.01) << round;
        crate->SetLayer(blast);
        EXPECT_FALSE(Physics::Raycast({10, 5, 0}, kForward, 9, noBlast)) << round;
        crate->SetLayer(0);
        EXPECT_TRUE(Physics::Raycast({10, 5, 0}, kForward, 9, noBlast)) << round;
        cart->SetPosition({0, 5, 2});
        EXPECT_TRUE(Physics::Raycast({0, 5, 0}, kForward, 9)) << round;
        world.Step(1);
    }
}

TEST_F(PhysicsTest, TriggersTellBothSidesWhereLayersMeet) {
    const auto blast = world.Spawn(
        R"({"name": "Blast", "layer": "Blast", "components": {"SphereCollider": {"radius": 2, "isTrigger": true}}})");
    // The limb's nearest corner is at (1.7, 1.7), 2.4 from the centre of a sphere of radius 2. The
    // bounding boxes overlap but the shapes do not, so the first steps must stay silent.
    const auto limb = world.Spawn(R"({"name": "Limb", "layer": "Limbs", "position": [2.2, 2.2, 0],
                                      "components": {"BoxCollider": {}, "Rigidbody": {"isKinematic": true}}})");
    const auto blastLog = blast->AddComponent<TouchLog>();
    const auto limbLog = limb->AddComponent<TouchLog>();
    world.Step(2);
    EXPECT_THAT(blastLog->lines, IsEmpty());

    limb->SetPosition({1, 0, 0});
    // The first of the four steps brings the enter, the other three a stay each.
    world.Step(4);
    EXPECT_EQ(limbLog->stays, 3);
    blast->GetComponent<Collider>()->SetEnabled(false);
    world.Step();
    EXPECT_THAT(blastLog->lines, ElementsAre("enter Limb", "exit Limb"));

    // On for one frame that is too short for a step.
    blast->GetComponent<Collider>()->SetEnabled(true);
    world.Step(1, 0.001);
    blast->Destroy();
    world.Step(2);
    // The short overlap still gives an enter, but no exit follows it, for this time the blast was
    // destroyed and not switched off.
    EXPECT_THAT(limbLog->lines, ElementsAre("enter Blast", "exit Blast", "enter Blast"));
}

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsOnWhenItsSupportGoes) {
    const auto table = world.Spawn(R"({"name": "Table", "position": [0, 1, 0], "components": {"BoxCollider": {}}})");
    // Scaled by 0.5, the box is 0.5 high with its centre 0.25 above the object's origin, so the
    // origin is at its underside. At rest its y is therefore that of the surface below: 1.5 on the
    // table, 0 on the ground.
    const auto body = SpawnBody(R"({"position": [0, 2, 0], "scale": 0.5,
                                    "components": {"BoxCollider": {"center": [0, 0.5, 0]}, "Rigidbody": {}}})");
    const auto log = body->Owner().AddComponent<TouchLog>();
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 5));
    EXPECT_NEAR(body->Owner().Position().y, 1.5, 0.02);
    EXPECT_GT(log->stays, 0);

    // The body is asleep here, so it has to be woken to fall.
    table->SetActive(false);
    world.Run(2);
    EXPECT_NEAR(body->Owner().Position().y, 0, 0.02);
    EXPECT_THAT(log->lines, ElementsAre("touch Table", "leave Table", "touch Ground"));
}

TEST_F(PhysicsTest, ABodyMadeKinematicHoldsUpWhatLandsOnIt) {
    // Free bodies that come before it and then go, so that the number that it had among the free ones is nobody's.
    std::vector<Ref<Rigidbody>> others;
    for (int i = 0; i < 5; ++i) {
        others.push_back(SpawnBody(fmt::format(
            R"({{"position": [{}, 0.5, 10], "components": {{"BoxCollider": {{}}, "Rigidbody": {{}}}}}})", i * 3)));
    }
    const auto block = SpawnBody(R"({"position": [0, 0.5, 0], "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    world.Run(1);
    // Starts at 1: the first body stays free while the four between it and the block go.
    for (std::size_t i = 1; i < others.size(); ++i) others[i]->Owner().SetActive(false);

    block->SetKinematic(true);
    const auto lander = SpawnBody(R"({"position": [0, 2, 0], "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    world.Run(2);
    EXPECT_NEAR(lander->Owner().Position().y, 1.5, 0.02);
}

TEST_F(PhysicsTest, ForcesGiveTheSpeedsTheyShould) {
    struct Case {
        void (*push)(Rigidbody&);
        Vec3 velocity;
    };
    // With a mass of 2 and a step of 0.02 s, 100 N give 100 / 2 * 0.02 = 1 m/s, an acceleration of
    // 100 gives 2, and an impulse of 6 gives 6 / 2 = 3. The last points along world x because the
    // body is turned by 90 degrees.
    const Case cases[] = {
        {[](Rigidbody& body) {
             body.AddForce({100, 0, 0});
         },
         {1, 0, 0}},
        {[](Rigidbody& body) {
             body.AddForce({100, 0, 0}, ForceMode::Acceleration);
         },
         {2, 0, 0}},
        {[](Rigidbody& body) {
             body.AddRelativeForce({0, 0, 6}, ForceMode::Impulse);
         },
         {3, 0, 0}},
        {[](Rigidbody& body) {
             // The blast is 2 m from the body's near face, half its radius, so half the force
             // acts: 200 / 2 * 0.02 = 2.
             body.AddExplosionForce(400, {0, 5, -2.5F}, 4);
         },
         {0, 0, 2}},
        {[](Rigidbody& body) {
             body.AddExplosionForce(400, {0, 5, -9}, 4);
         },
         {0, 0, 0}},
        {[](Rigidbody& body) {
             // From the body's own centre there is no direction away from the blast: the full
             // force goes upwards, 400 / 2 * 0.02 = 4.
             body.AddExplosionForce(400, {0, 5, 0}, 4);
         },
         {0, 4, 0}},
        {[](Rigidbody& body) {
             body.Freeze({.x = true}, Axes::All());
             body.AddForce({2, 0, 2}, ForceMode::Impulse);
         },
         {0, 0, 1}},
    };
    for (const Case& test : cases) {
        const auto body = SpawnBody(R"({"position": [0, 5, 0], "rotation": [0, 90, 0], "components": {"BoxCollider": {},
            "Rigidbody": {"mass": 2, "isKinematic": true, "useGravity": false, "linearDamping": 0}}})");
        body->AddForce({0, 50, 0}, ForceMode::Impulse);  // Ignored while kinematic.
        body->SetKinematic(false);
        test.push(*body);
        // A force lasts for one step. Were it to act in all three, the first case would reach 3
        // m/s.
        world.Step(3);
        EXPECT_LT(glm::distance(body->Velocity(), test.velocity), 0.01) << "case " << &test - cases;
        body->Owner().SetActive(false);
    }
}

TEST_F(PhysicsTest, MaterialsDecideHowFarABodySlides) {
    const auto rough = SpawnBody(R"({"position": [0, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}})");
    const auto icy = SpawnBody(
        R"({"position": [5, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {"material": {"friction": 0}}}})");
    rough->SetVelocity({0, 0, 3});
    icy->SetVelocity({0, 0, 3});
    // Without any loss the icy box would slide 3 * 2 = 6 m. The rough one should stop after about
    // 9 / (2 * 9.81 * 0.7) = 0.65 m, the distance for a friction of 0.7.
    world.Run(2);
    EXPECT_NEAR(rough->Owner().Position().z, 0.65, 0.15);
    EXPECT_GT(icy->Owner().Position().z, 5);
}

TEST_F(PhysicsTest, AWalkerPushesPropsButIsPutBesideThemWithoutAKick) {
    const auto player =
        world.Spawn(R"({"layer": "Player", "position": [0, 1, -30], "components": {"CapsuleCollider": {}}})");
    const auto prop =
        SpawnBody(R"({"layer": "Props", "position": [0, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}})");
    world.Run(3);
    // A jump of 29 m in one frame, which taken as a speed would be about 1450 m/s. The capsule
    // ends 0.02 inside the prop's near face at -0.5, and the prop may be eased out but not thrown.
    player->SetPosition({0, 1, -0.98F});
    world.Run(1);
    EXPECT_LT(prop->Owner().Position().z, 0.1);

    // The walk ends at z = 1.02, and the prop's centre has to be about 1 m ahead of that.
    for (int frame = 0; frame < 50; ++frame) {
        player->SetPosition(player->Position() + kForward * 0.04F);
        world.Step();
    }
    EXPECT_GT(prop->Owner().Position().z, 1.9);
}

TEST_F(PhysicsTest, OnlyPairsWithAFreeBodyAreKeptAndOnlyWhileTheyOverlap) {
    // A huddle of still and kinematic boxes that overlap the ground and each other.
    for (int i = 0; i < 4; ++i) {
        world.Spawn(fmt::format(R"({{"position": [{}, 0.5, 0], "components": {{"BoxCollider": {{}},
            "Rigidbody": {{"isKinematic": true}}}}}})",
                                i * 0.5));
    }
    world.Step(3);
    EXPECT_EQ(Physics::PairsInSteps(), 0);

    // Free boxes, one of them among the huddle, the other two on each other far from it.
    const auto among = SpawnBody(R"({"position": [0.25, 1.2, 0], "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    const auto lower = SpawnBody(R"({"position": [10, 0.5, 0], "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    SpawnBody(R"({"position": [10, 1.5, 0], "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    world.Step(1);
    // The first meets three kinematic boxes, the lower of the two meets the ground and the other, once.
    EXPECT_EQ(Physics::PairsInSteps(), 3 + 2);

    // This leaves one box in the air and the upper of the other two with nothing below it, so a
    // pair kept from the step before would show in the count.
    among->Owner().SetPosition({-20, 5, 0});
    lower->Owner().SetActive(false);
    world.Step(1);
    EXPECT_EQ(Physics::PairsInSteps(), 0);
}

// What Bullet itself must go on doing under our world's extensions to it: each of these breaks if its behaviour moves.

TEST_F(PhysicsTest, AMovingKinematicBodyWakesAFreeOneAsleepAndPushesIt) {
    const auto crate =
        SpawnBody(R"({"name": "Crate", "position": [0, 0.5, 0], "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    const auto limb = world.Spawn(R"({"name": "Limb", "position": [-3, 0.5, 0], "components": {
        "BoxCollider": {"size": [0.3, 0.3, 0.3]}, "Rigidbody": {"isKinematic": true}}})");
    const auto log = crate->Owner().AddComponent<TouchLog>();
    ASSERT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 5));

    // It walks at 2 m/s, through the ground, which it never meets, and into the crate.
    const auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            limb->SetPosition(limb->Position() + kRight * 0.04F);
            world.Step();
        }
    };
    // The limb's edge gets to -3 + 1.2 + 0.15 = -1.65, still more than a metre from the crate's
    // face at -0.5.
    walk(30);
    EXPECT_TRUE(crate->IsSleeping());
    // Bullet wakes it as soon as their boxes overlap, and it is pushed once they touch.
    walk(45);
    // The limb's centre is now at 0 and its edge at 0.15, so a crate that is pushed along has its
    // centre near 0.65 and the limb's own speed.
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_GT(crate->Owner().Position().x, 0.3);
    EXPECT_NEAR(crate->Velocity().x, 2, 0.2);
    EXPECT_THAT(log->lines, ElementsAre("touch Ground", "touch Limb"));

    // Left alone, it comes to rest again.
    limb->SetPosition({-10, 0.5, 0});
    EXPECT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 5));
}

TEST_F(PhysicsTest, TwoFreeBodiesMeetButTwoKinematicOnesNeverDo) {
    const auto still = world.Spawn(R"({"name": "Still", "position": [0, 3, 0], "components": {
        "BoxCollider": {}, "Rigidbody": {"isKinematic": true}}})");
    const auto moving = world.Spawn(R"({"name": "Moving", "position": [0.5, 3, 0], "components": {
        "BoxCollider": {}, "Rigidbody": {"isKinematic": true}}})");
    const auto stillLog = still->AddComponent<TouchLog>();
    for (int frame = 0; frame < 20; ++frame) {
        // Slides from 0.5 to -0.45, so the two unit boxes overlap in every frame while one moves
        // and the other turns.
        moving->SetPosition({0.5F - static_cast<float>(frame) * 0.05F, 3, 0});
        still->SetLocalEulerAngles({0, static_cast<float>(frame) * 5, 0});
        world.Step();
        EXPECT_EQ(Physics::PairsInSteps(), 0) << frame;
    }
    EXPECT_THAT(stillLog->lines, IsEmpty());

    const auto lower = SpawnBody(R"({"name": "Lower", "position": [5, 0.5, 0], "components": {
        "BoxCollider": {}, "Rigidbody": {}}})");
    const auto upper = SpawnBody(R"({"name": "Upper", "position": [5, 3, 0], "components": {
        "BoxCollider": {}, "Rigidbody": {}}})");
    const auto lowerLog = lower->Owner().AddComponent<TouchLog>();
    const auto upperLog = upper->Owner().AddComponent<TouchLog>();
    ASSERT_TRUE(world.RunUntil([&] { return upper->IsSleeping(); }, 5));
    EXPECT_NEAR(upper->Owner().Position().y, 1.5, 0.02);
    EXPECT_THAT(lowerLog->lines, ElementsAre("touch Ground", "touch Upper"));
    // A bounce that parted the two would add a "leave" and a second "touch" here.
    EXPECT_THAT(upperLog->lines, ElementsAre("touch Lower"));
    // Each free body with what it rests on, and nothing between the kinematic ones.
    EXPECT_EQ(Physics::PairsInSteps(), 2);
}

}  // namespace
}  // namespace Engine
