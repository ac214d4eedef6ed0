/*
 * Starts tweens on a spawned object and its Veil, steps the world by counted frames and compares
 * the value reached with one worked out by hand. The counts rest on a default step of 0.02
 * seconds, so 5 steps are 0.1 seconds. A Tween handle is followed past its tween's end, and the
 * last fixture tests drive the same motions through the TweenAnimation component.
 */
#include <gtest/gtest.h>

#include "engine/animation/Tween.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/assets/Registry.h"
#include "engine/core/Allocations.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

class Veil : public Component {
public:
    static void Describe(Fields<Veil>& fields) { fields.Add("color", &Veil::color); }
    const Color& GetColor() const { return color; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void Count() { ++count; }

    Color color;
    int count = 0;
};

class TweenTest : public testing::Test {
protected:
    Testing::World world{[](Registry& registry) { registry.Add<Veil>("Veil"); }};
    Ref<SceneObject> object = world.Spawn(R"({"position": [1, 0, 0], "components": {"Veil": {}}})");
    Ref<Veil> veil = object->GetComponent<Veil>();
    // Bound to the veil, so a test can tell from veil->count how often a tween completed.
    Action count{veil.Get(), &Veil::Count};
};

TEST_F(TweenTest, WaitsItsDelayAndCompletesOnceAtExactlyItsEnd) {
    const auto child = SceneObject::Create("Child", object);
    const Tween tween = Tween::Move(*child, {5, 0, 0}, 0.4F).SetDelay(0.2F).OnComplete(count);
    world.Step(9);
    EXPECT_EQ(child->Position().x, 1);
    world.Step(11);
    // After 20 steps 0.4 seconds have gone, 0.2 of them delay, so the move is halfway. It stands
    // at 1 + 4 * 0.75 = 4 and not at 3, since the default ease runs ahead of a linear one.
    EXPECT_NEAR(child->Position().x, 4, 1e-3);
    world.Step(10);
    // The target of 5 is a world position, and the parent stands at 1, which leaves 4 locally.
    EXPECT_EQ(child->LocalPosition().x, 4);
    EXPECT_FALSE(tween);
    world.Step(10);
    EXPECT_EQ(veil->count, 1);
}

TEST_F(TweenTest, MirroredLoopsComeBackWhateverTheFrameLength) {
    for (const int frames : {1, 5}) {
        Tween::Scale(*object, 0.25F, 0.2F).SetRelative().SetLoops(2, LoopKind::Mirrored);
        world.Step(frames, 0.2 / frames);
        EXPECT_NEAR(object->LocalScale().y, 1.25, 1e-4);
        // The second loop ends 0.2 seconds on, so these 0.3 overshoot it, in one frame or in five,
        // and the scale must still land on exactly 1.
        world.Step(frames, 0.3 / frames);
        EXPECT_EQ(object->LocalScale(), Vec3(1));
    }
}

TEST_F(TweenTest, AKilledTweenStaysPutAndItsHandleNeverReachesAnother) {
    const Tween pulse =
        Tween::Fade(*veil, 0.5F, 1).From(0).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopKind::Mirrored);
    pulse.OnComplete(count);
    // 275 steps are 5.5 seconds: five whole loops, then half of a falling one, which puts alpha at
    // 0.5 * 0.5 = 0.25.
    world.Step(275);
    pulse.Kill();
    world.Step(5);
    EXPECT_NEAR(veil->color.a, 0.25, 1e-3);
    EXPECT_EQ(veil->count, 0);

    Tween::Fade(*veil, 0, 0);
    // The old handle is used again while a new tween runs on the same veil. If it reached that
    // one, alpha would stay at 0.25 instead of going to 0.
    pulse.Kill();
    world.Step();
    EXPECT_EQ(veil->color.a, 0);
}

TEST_F(TweenTest, TheYoungerWinsAndOnlyUnscaledOnesRunWhileTimeStandsStill) {
    Tween::Scale(*object, 5, 0.1F);
    Tween::Scale(*object, 2, 0.1F);
    world.Step(5);
    Time::SetScale(0);
    // Started at a time scale of 0, this one makes no headway, so the scale keeps the 2 of the
    // younger of the two before it.
    Tween::Scale(*object, 9, 0.1F);
    Tween::Rotate(*object, {0, 90, 0}, 0.1F).SetUnscaled();
    world.Step(10);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    EXPECT_LT(glm::distance(object->Forward(), kRight), 1e-4);
}

TEST_F(TweenTest, EndsWithItsTargetAndSurvivesAThrowingCallback) {
    const auto doomed = SceneObject::Create("Doomed");
    const Tween orphan = Tween::LocalMove(*doomed, kUp, 0.2F).OnComplete(count);
    Tween::Scale(*object, 2, 0.1F).OnComplete([&] {
        // Starting many tweens from within a callback makes their storage grow while a tween is
        // being completed. They must still run to 3, although the callback then throws.
        for (int index = 0; index < 100; ++index) Tween::Scale(*object, 3, 0.1F);
        throw std::runtime_error("Broken");
    });
    doomed->Destroy();
    world.Step(20);
    EXPECT_FALSE(orphan);
    EXPECT_EQ(veil->count, 0);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), 1U);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesLeaveNoTrace) {
    Tween::PunchScale(*object, Vec3(0.5F), 0.5F);
    Tween::ShakeRotation(*object, Vec3(20), 0.5F);
    const Tween endless = Tween::ShakePosition(*object, Vec3(1), 1).SetLoops(Tween::kEndless);
    world.Step(2);
    EXPECT_GT(object->LocalScale().x, 1.3);
    EXPECT_GT(AngleBetween(object->Rotation(), kNoRotation), 2);
    EXPECT_GT(glm::distance(object->Position(), kRight), 0.1);

    // Begins while the first punch is under way. Were the punched scale taken as its resting
    // value, the object would not come back to 1.
    Tween::PunchScale(*object, Vec3(0.5F), 0.5F);
    world.Step(30);
    // The position is read with no step in between, so Kill itself has to take the shake's offset
    // away.
    endless.Kill();
    EXPECT_LT(glm::distance(object->LocalScale(), Vec3(1)), 1e-4);
    EXPECT_LT(glm::distance(object->Forward(), kForward), 1e-4);
    EXPECT_LT(glm::distance(object->Position(), kRight), 1e-4);
}

TEST_F(TweenTest, StartingOneAllocatesNothingOnceWarm) {
    const auto play = [&] {
        Tween::Move(*object, kUp, 0.1F).OnComplete(count);
        Tween::Fade(*veil, 0, 0.1F);
        world.Step(10);
    };
    // The first round makes whatever room is needed, and its 10 steps outlast both tweens, so the
    // second can use that room again.
    play();
    const auto before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(TweenTest, AComponentRestartsFromItsStartUnlessTheValueWasSetSince) {
    const auto camera = world.Spawn(R"({"components": {"TweenAnimation":
        {"kind": "LocalMove", "to": [0, -1, 0], "relative": true, "seconds": 0.2, "delay": 0.2, "autoPlay": false}}})");
    const auto fall = camera->GetComponent<TweenAnimation>();
    world.Step(25);
    for (int death = 0; death < 2; ++death) {
        fall->Restart();
        world.Step(9);
        // At 0.18 of the 0.2 seconds of delay the camera is already back at 0, in the second round
        // too, where it began at -1. Without that return the relative fall would end at -2.
        EXPECT_EQ(camera->Position().y, 0);
        world.Step(15);
        EXPECT_EQ(camera->Position().y, -1);
    }
    // A value set from outside becomes the new start: 5 - 1 = 4.
    camera->SetPosition({0, 5, 0});
    fall->Restart();
    world.Step(25);
    EXPECT_EQ(camera->Position().y, 4);
}

TEST_F(TweenTest, AComponentDrivesAFieldEachTimeItIsEnabledAndThenCalls) {
    const auto toast =
        world.Spawn(R"({"components": {"Veil": {}, "TweenAnimation": {"kind": "Float", "field": "Veil.color.a",
        "to": 0, "seconds": 0.2, "ease": "Linear", "onComplete": [{"call": "SetActive", "with": false}]}}})");
    for (int showing = 0; showing < 2; ++showing) {
        toast->SetActive(true);
        world.Step(5);
        // Halfway through a linear fade from 1. The second showing reaches 0.5 as well, so
        // enabling starts over from 1 although the last run ended at 0.
        EXPECT_NEAR(toast->GetComponent<Veil>()->color.a, 0.5, 1e-3);
        world.Step(6);
        EXPECT_FALSE(toast->IsActive());
    }
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBack); ++ease) {
        for (float t = 0; t < 1; t += 0.001F) {
            // Samples 0.001 apart may differ by 0.02, a slope of 20, which lets a steep ease pass
            // but not a step.
            ASSERT_NEAR(ApplyEase(Ease(ease), t), ApplyEase(Ease(ease), t + 0.001F), 0.02) << EnumName(Ease(ease)) << t;
        }
    }
}

}  // namespace
}  // namespace Engine
