/*
 * Follows a small tree of probes through frames, pauses, reparenting and destruction, and compares
 * their callback log with the expected order. The tree is spawned while the fixture is built, so
 * its first callbacks are already logged when a test body begins. Draining the log with TakeCalls
 * separates one stage from the next, so moving a drain changes what the following check sees.
 */
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "tests/engine/scene/Probe.h"

namespace Engine {
namespace {

// The base class has registered Probe before these members spawn the tree, and probe is read from
// a, so it must stay declared after it. Off is both inactive and disabled: activating it alone
// brings Create but no Enable.
struct LifeTest : ProbeTest {
    Ref<SceneObject> a =
        world.Spawn(R"({"name": "A", "tag": "Player", "components": {"Probe": {"partner": "B"}}, "children": [
        {"name": "B", "components": {"Probe": {"partner": "A"}}},
        {"name": "Off", "active": false, "components": {"Probe": {"enabled": false}}}]})");
    Ref<Probe> probe = a->GetComponent<Probe>();
};

TEST_F(LifeTest, CallbacksComeInDataAndFrameOrder) {
    EXPECT_EQ(TakeCalls(), "A.Create A.Enable B.Create B.Enable");
    After(NextFrame(), [&] { probe->Note("Routine"); });
    After(EndOfFrame(), [&] { probe->Note("End"); });
    // A frame of 0.03 seconds is long enough for a physics step; the one of 0.001 further down is
    // not, so no Step appears there.
    world.Step(1, 0.03);
    EXPECT_EQ(TakeCalls(), "A.Start B.Start A.Step B.Step A.Update B.Update A.Routine A.Late B.Late A.End");

    a->Find("Off")->SetActive(true);
    EXPECT_EQ(TakeCalls(), "Off.Create");
    a->SetActive(false);
    Slot<ProbeLog>().ping.Raise();
    world.Step();
    EXPECT_EQ(TakeCalls(), "A.Disable B.Disable");

    probe->partner->SetEnabled(false);
    a->SetActive(true);
    Slot<ProbeLog>().ping.Raise();
    world.Step(1, 0.001);
    EXPECT_EQ(TakeCalls(), "A.Enable A.Ping A.Update A.Late");
}

TEST_F(LifeTest, DestructionHidesAtOnceAndFreesTheWholeTreeAtTheEndOfTheFrame) {
    world.Step();
    bool sawPartner = false;
    // Each callback overwrites the result, so the last one, B.Destroy, decides: A's probe must
    // still be reachable then, although A.Destroy has already run.
    probe->partner->onCallback = [&](const std::string& callback) { sawPartner = callback == "Destroy" && probe; };
    // This routine and the subscription below belong to the probe and come due after its
    // destruction, so neither may reach the log.
    After(
        Delay(0.1), [&] { probe->Note("Routine"); }, probe.Get());
    Slot<ProbeLog>().ping.Subscribe({probe.Get(), [&] { probe->Note("Subscriber"); }});

    a->Destroy();
    EXPECT_TRUE(a);
    EXPECT_FALSE(FindWithTag("Player"));
    EXPECT_FALSE(a->GetComponentInChildren<Probe>());
    TakeCalls();
    world.Step(1, 0.001);
    Slot<ProbeLog>().ping.Raise();
    world.Run(1);

    EXPECT_THAT(TakeCalls(), testing::EndsWith("B.Late A.Disable B.Disable A.Destroy B.Destroy"));
    EXPECT_TRUE(sawPartner);
    SceneObject::Create("Takes its place");
    EXPECT_FALSE(a);
    EXPECT_THROW(probe->SetNumber(1), MissingReference);
}

TEST_F(LifeTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    probe->onCallback = [](const std::string& callback) {
        if (callback == "Update") throw std::runtime_error("broken");
    };
    world.Step();
    EXPECT_THAT(TakeCalls(), testing::EndsWith("A.Update B.Update A.Late B.Late"));
    EXPECT_THAT(world.TakeLines(LogKind::Exception), testing::ElementsAre("runtime_error: broken"));
}

TEST_F(LifeTest, PausesNestAndALongFrameIsCapped) {
    a->Find("B")->SetActive(false);
    TakeCalls();
    auto& application = Slot<Application>();
    application.SetFocused(false);
    // Lost focus and BeginPause each hold the pause, so regaining focus does not resume by itself,
    // and Focus is reported only after Resume.
    application.BeginPause();
    application.SetFocused(true);
    EXPECT_EQ(TakeCalls(), "A.Blur A.Pause");
    world.Run(1);
    EXPECT_EQ(Time::Now(), 0);
    TakeCalls();

    application.EndPause();
    application.Quit();
    application.Quit();
    EXPECT_EQ(TakeCalls(), "A.Resume A.Focus A.Quit");
    world.Step(1, 10);
    EXPECT_FLOAT_EQ(Time::Now(), 1.0F / 3);
}

TEST_F(LifeTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    const auto parent = world.Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2, "active": false})");
    const auto b = a->Find("B");
    b->SetPosition({1, 2, 3});
    TakeCalls();
    b->SetParent(parent);

    EXPECT_EQ(TakeCalls(), "B.Disable");
    EXPECT_LT(glm::distance(b->Position(), Vec3(1, 2, 3)), 1e-5F);
    // The offset from the parent is (-4, 2, 3); undoing the quarter turn gives (-3, 2, -4), and
    // halving for the scale gives (-1.5, 1, -2).
    EXPECT_LT(glm::distance(b->LocalPosition(), Vec3(-1.5F, 1, -2)), 1e-5F);
    EXPECT_EQ(b->WorldPose().scale, Vec3(1));
    parent->SetPosition({5, 1, 0});
    EXPECT_NEAR(b->Position().y, 3, 1e-5F);
    EXPECT_THROW(parent->SetParent(b), std::invalid_argument);
}

TEST_F(LifeTest, APoolReusesWhatWasReleasedUnlessItHasBeenDestroyed) {
    ObjectPool<SceneObject> pool({.create = [] { return SceneObject::Create("Pooled"); }});
    const auto first = pool.Get();
    pool.Release(first);
    EXPECT_THROW(pool.Release(first), std::logic_error);
    EXPECT_EQ(pool.Get(), first);
    pool.Release(first);
    first->DestroyAfter(1);
    world.Run(1);
    EXPECT_FALSE(first);
    // The released object died while it lay in the pool, so Get has to pass over it and create
    // another.
    EXPECT_TRUE(pool.Get());
}

}  // namespace
}  // namespace Engine
