/*
 * Plays animation clips and controllers, written as JSON in each test, on a small spawned figure
 * and checks the pose, the fields and the method calls that come out. Figure spawns an object with
 * an Animator and a Lamp, Playing wraps a single clip in a controller for it, and stepping the
 * world moves time on. A plain step lasts 0.02 seconds, so 50 steps make a second. Times of keys
 * and events are fractions of the clip's length, not seconds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/core/Allocations.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a game component: tracks drive its fields and events call its methods by the names
// given in Describe. The counters record which calls arrived and in what order.
class Lamp : public Component {
public:
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("glow", &Lamp::glow);
        fields.Add("tint", &Lamp::tint);
        fields.Add("label", &Lamp::label);
        fields.Method("Mark", &Lamp::Mark);
        fields.Method("Step", &Lamp::Step);
    }
    void Mark(const std::string& mark) {
        marks += mark;
        // Called after the mark is added, so a handler that looks at marks sees the current one.
        onMark();
    }
    void Step() { ++steps; }

    // Not zero, so that a relative track, which adds to it, gives another result than an absolute
    // one.
    float glow = 2;
    Color tint;
    std::string label;
    std::string marks;
    int steps = 0;
    Action onMark;
};

class AnimatorTest : public testing::Test {
protected:
    // The argument is pasted in as JSON. Left rests at height 2 with scale 2, which lets the tests
    // tell offsets and factors from absolute values. Another call points figure and lamp at the
    // new object.
    Ref<Animator> Figure(std::string_view controller) {
        figure = world.Spawn(fmt::format(R"({{
            "components": {{"Animator": {{"controller": {}}}, "Lamp": {{}}}},
            "children": [{{"name": "Left", "position": [-1, 2, 0], "scale": 2}},
                         {{"name": "Right", "position": [1, 2, 0]}}, {{"name": "Flash", "active": false}}]
        }})",
                                         controller));
        lamp = figure->GetComponent<Lamp>();
        return figure->GetComponent<Animator>();
    }
    Ref<Animator> Playing(std::string_view clip) {
        return Figure(fmt::format(R"({{"states": {{"Only": {{"clip": {}}}}}}})", clip));
    }
    // The height of Left above its rest height of 2: a track value of -1 puts it at 1 and gives -1
    // here.
    float Lift() const { return figure->Find("Left")->LocalPosition().y - 2; }

    // Declared before the references, so it is destroyed after them.
    Testing::World world{[](Registry& registry) { registry.Add<Lamp>("Lamp"); }};
    Ref<SceneObject> figure;
    Ref<Lamp> lamp;
};

// The order of the transitions is their priority. Those to Low and Fire have no "from" and apply
// in any state, while the one to Shell leaves Low out.
constexpr std::string_view kGun = R"({
    "type": "AnimatorController",
    "bools": ["Reload", "Fire"], "triggers": ["Down"], "ints": ["Grip"], "floats": {"Speed": 1},
    "states": {
        "Idle": {},
        "Low": {"clip": {"length": 1, "tracks": {"Left": {"position.y": -1}}}},
        "Fire": {"clip": {"length": 0.2, "events": [{"at": 0, "call": "Step"}]}},
        "Shell": {"speedParameter": "Speed", "clip": {"length": 0.5, "loop": true,
                  "events": [{"at": 0, "call": "Step"}, {"at": 1, "call": "Mark", "with": "s"}]}}
    },
    "transitions": [
        {"to": "Low", "when": ["Down", "Grip > 1"], "fade": 0.2},
        {"from": ["Idle", "Fire", "Shell"], "to": "Shell", "when": ["Reload"]},
        {"to": "Fire", "when": ["Fire"], "restart": true},
        {"from": ["Shell"], "to": "Idle", "when": ["!Reload"]},
        {"from": ["Fire", "Low"], "to": "Idle", "exit": 1}
    ]
})";

TEST_F(AnimatorTest, TracksAreRelativeToTheRestPoseAndDriveFields) {
    Playing(R"({"length": 2, "tracks": {
        "Left": {"position": [[0, 0, 0, 0], [1, 0, 4, 2]], "scale": [[0, 1], [1, 2]], "rotation.y": 90},
        "Flash": {"active": [[0, false], [0.25, true], [0.75, false]]},
        "Tail": {"optional": true, "rotation.x": 5},
        ".": {"Lamp.glow": {"keys": [[0, 0], [1, 8]], "relative": true}, "Lamp.tint.a": [[0, 1], [1, 0]]}}})");
    world.Step(50);

    // One second into a two-second clip is halfway. The offset (0, 2, 1) is added to the rest
    // position, the factor 1.5 multiplies scale 2 to 3, and glow becomes 2 + 4 = 6.
    const auto left = figure->Find("Left");
    EXPECT_LT(glm::distance(left->LocalPosition(), Vec3(-1, 4, 1)), 1e-3);
    EXPECT_LT(glm::distance(left->LocalScale(), Vec3(3)), 1e-3);
    EXPECT_LT(glm::distance(left->Forward(), kRight), 1e-3);
    EXPECT_NEAR(lamp->glow, 6, 1e-3);
    EXPECT_NEAR(lamp->tint.a, 0.5, 1e-3);
    EXPECT_EQ(lamp->tint.r, 1);
    EXPECT_TRUE(figure->Find("Flash")->IsActive());

    world.Run(5);
    EXPECT_FLOAT_EQ(Lift(), 4);
    EXPECT_FALSE(figure->Find("Flash")->IsActive());
    EXPECT_THAT(world.Lines(LogKind::Error), testing::IsEmpty());
}

TEST_F(AnimatorTest, ALoopKeepsItsSpeedThroughItsSeam) {
    // Three spellings of one curve: without a key at the end, without keys at either end, and with
    // both.
    for (const char* keys :
         {"[[0, 0], [0.25, 1], [0.75, -1]]", "[[0.25, 1], [0.75, -1]]", "[[0, 0], [0.25, 1], [0.75, -1], [1, 0]]"}) {
        Playing(fmt::format(R"({{"length": 1, "loop": true, "tracks": {{"Left": {{"position.y": {}}}}}}})", keys));
        world.Step(49);
        const float before = Lift();
        world.Step(2);
        // One step past the seam a straight line would give 0.08, but a curve that eased to rest
        // there only about 0.02.
        EXPECT_GT(Lift(), 0.06) << keys;
        EXPECT_NEAR(Lift(), -before, 1e-3) << keys;
    }
}

TEST_F(AnimatorTest, ACopyIsMirroredAndLags) {
    const auto animator = Playing(R"({"length": 1, "loop": true, "tracks": {
        "Left": {"rotation": [[0, 0, 0, 0], [0.25, 40, 20, 10], [0.5, 0, 0, 0]], "position": [0.5, 0.5, 0]},
        "Right": {"copy": "Left", "mirror": true, "shift": 0.5, "times": 0.5}}})");
    animator->PoseState("Only", 0.25F);
    // Replaces the first pose without adding to it. In a loop 1.75 means 0.75, where Left is back
    // at rest, and half a loop away Right shows the peak at 0.25: (40, 20, 10), mirrored and
    // halved to (20, -10, -5).
    animator->PoseState("Only", 1.75F);
    world.Step();

    EXPECT_LT(AngleBetween(figure->Find("Left")->LocalRotation(), kNoRotation), 0.1);
    EXPECT_LT(AngleBetween(figure->Find("Right")->LocalRotation(), FromEuler({20, -10, -5})), 0.1);
    EXPECT_EQ(figure->Find("Right")->LocalPosition(), Vec3(0.75, 2.25, 0));
}

TEST_F(AnimatorTest, EventsFireOnceAPassHoweverLongTheFrame) {
    for (const int frames : {3, 10, 90}) {
        Playing(R"({"length": 0.2, "loop": true, "events": [{"at": 1, "call": "Mark", "with": "c"},
            {"at": 0, "call": "Lamp.Mark", "with": "a"}, {"at": 0.6, "call": ".:Mark", "with": "b"}]})");
        world.Step(frames, 0.9 / frames);
        // 0.9 seconds are four and a half passes of 0.2: four times "abc", then "a", since b waits
        // for 0.6 of the pass. The order follows the times, not the list, and the three ways to
        // write the call reach the same method.
        EXPECT_EQ(lamp->marks, "abcabcabcabca") << frames;
    }
}

TEST_F(AnimatorTest, AnEventThatEndsItsLoopStopsItWithinTheFrame) {
    const auto animator = Figure(kGun);
    lamp->onMark = [&] { animator->SetBool("Reload", lamp->marks.size() < 3); };
    animator->SetBool("Reload", true);
    animator->SetFloat("Speed", 10);
    // At speed 10 a pass takes 0.05 seconds, so this frame has room for six. The third mark clears
    // Reload, and the fourth pass must not begin.
    world.Step(1, 0.3);

    EXPECT_EQ(lamp->marks, "sss");
    EXPECT_EQ(lamp->steps, 3);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFadesAndUsesItUp) {
    const auto animator = Figure(kGun);
    animator->SetTrigger("Down");
    world.Step(5);
    // Grip is not above 1 yet, so the trigger stays set without effect.
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetInteger("Grip", 2);
    world.Step(5);
    // 0.1 seconds into a fade of 0.2, so half of -1.
    EXPECT_NEAR(Lift(), -0.5, 1e-3);
    animator->SetBool("Reload", true);
    world.Step(44);
    EXPECT_EQ(animator->StateName(), "Low");
    EXPECT_FLOAT_EQ(Lift(), -1);

    animator->SetBool("Reload", false);
    // 52 steps pass the clip's one second and take the exit to Idle. Grip is still 2, so a trigger
    // that had not been used up would lead back to Low.
    world.Step(3);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_FLOAT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, AnEarlierTransitionHoldsOffLaterOnesAndOnlyRestartReenters) {
    const auto animator = Figure(kGun);
    animator->SetBool("Fire", true);
    // Fire stays true, so its restart enters the state anew in each frame and calls Step twice in
    // all.
    world.Step(2, 0.3);
    EXPECT_EQ(lamp->steps, 2);

    animator->SetBool("Reload", true);
    world.Step(10);
    EXPECT_EQ(animator->StateName(), "Shell");
    // Shell adds one Step. Its transition still matches while it plays and so holds off Fire, but
    // without restart it does not begin the state again.
    EXPECT_EQ(lamp->steps, 3);
}

TEST_F(AnimatorTest, AnEventCanSwapInAControllerWithOtherClips) {
    Testing::World::Define("Gun", std::string(kGun));
    Testing::World::Define(
        "Other", R"({"base": "Gun", "clips": {"Idle": {"length": 1, "tracks": {"Left": {"position.y": 3}}}}})");
    const auto animator = Playing(R"({"length": 0.1, "tracks": {"Left": {"position.y": 1}, "Right": {"scale": 5}},
        "events": [{"at": 0.5, "call": "Mark", "with": "swap"}, {"at": 0.55, "call": "Step"}]})");
    lamp->onMark = [&] { animator->SetController(LoadAsset<AnimatorController>("Other")); };
    world.Step(10);

    // Both events fall in the frame from 0.04 to 0.06 seconds. After the swap the old clip's Step
    // must not run, and Right, which the new clip leaves alone, returns to its rest scale.
    EXPECT_FLOAT_EQ(Lift(), 3);
    EXPECT_EQ(figure->Find("Right")->LocalScale(), Vec3(1));
    EXPECT_EQ(lamp->steps, 0);
    EXPECT_EQ(animator->GetFloat("Speed"), 1);
}

TEST_F(AnimatorTest, DisablingKeepsThePlaceAndDeactivatingStartsAfresh) {
    const auto animator =
        Playing(R"({"length": 1, "tracks": {"Left": {"position.y": {"keys": [[0, 0], [1, 1]], "ease": "Linear"}}}})");
    world.Step(10);
    animator->SetEnabled(false);
    world.Step(10);
    // Linear easing makes the lift equal the fraction played: 0.2 after ten steps, unchanged while
    // disabled.
    EXPECT_NEAR(Lift(), 0.2, 1e-3);
    animator->SetEnabled(true);
    world.Step(10);
    EXPECT_NEAR(Lift(), 0.4, 1e-3);

    figure->SetActive(false);
    figure->SetActive(true);
    // With time stopped, the lift shows where the clip stands after reactivation: at its start,
    // not at 0.4.
    Time::SetScale(0);
    world.Step(10);
    EXPECT_NEAR(Lift(), 0, 1e-3);
    animator->unscaledTime = true;
    world.Step(10);
    EXPECT_NEAR(Lift(), 0.2, 1e-3);
}

TEST_F(AnimatorTest, WhatDoesNotFitTheObjectIsReported) {
    const auto animator = Playing(R"({"length": 1, "events": [{"at": 0, "call": "Explode"}],
        "tracks": {"Wing": {"scale": 2}, ".": {"Lamp.heat": 1, "Lamp.label": 1}}})");
    Problems problems;
    animator->CheckController(*animator->Controller(), Reader("figure", problems));
    animator->CheckParameter("Run", ParameterKind::Bool, Reader("figure", problems));
    // The order counts: events come before tracks, whatever their order in the clip. Lamp.label
    // exists, but a number cannot drive a string.
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Explode"), HasSubstr("Wing"), HasSubstr("Lamp.heat"),
                                      HasSubstr("Lamp.label"), HasSubstr("Run")));

    EXPECT_THROW(Figure(kGun)->SetBool("Run", true), std::out_of_range);
    // Down exists but is a trigger, so the wrong kind is refused like an unknown name.
    EXPECT_THROW(Figure(kGun)->SetBool("Down", true), std::out_of_range);
}

TEST_F(AnimatorTest, MistakesInDataAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("transitions": [{"to": "Gone"}])", "Gone"},
        {R"("transitions": [{"to": "A", "when": ["!Gone"]}])", "Gone"},
        {R"("ints": ["N"], "transitions": [{"to": "A", "when": ["N >= 2"]}])", "N >= 2"},
        {R"("clips": {"A": {"length": 0}})", "length"},
        {R"("clips": {"A": {"length": 1, "tracks": {"Left": {"scale": [[0.5, 1], [0.5, 2]]}}}})", "later"},
        {R"("clips": {"A": {"length": 1, "tracks": {"Left": {"rotation": [[0, 1, 2]]}}}})", "expected 3"},
        {R"("clips": {"A": {"length": 1, "tracks": {"Left": {"copy": "Gone"}}}})", "Gone"},
    };
    // Each case is pasted beside a valid state A, so the error must come from the pasted part, and
    // its message must contain the second text.
    for (const auto& [members, named] : cases) {
        const std::string controller = fmt::format(R"({{"states": {{"A": {{}}}}, {}}})", members);
        EXPECT_THAT([&] { Figure(controller); }, testing::ThrowsMessage<DataError>(HasSubstr(named))) << members;
    }
}

TEST_F(AnimatorTest, ParametersTransitionsAndEventsAllocateNothing) {
    const auto animator = Figure(kGun);
    // Lets the first frames do their allocating before the count is taken.
    world.Step(3);
    const auto before = AllocationCount();
    animator->SetBool("Fire", true);
    world.Step(3);
    animator->SetInteger("Grip", 2);
    animator->SetTrigger("Down");
    world.Step(3);
    EXPECT_EQ(AllocationCount(), before);
    // Shows that events did fire while nothing was allocated: Fire restarts in each of its three
    // frames.
    EXPECT_GE(lamp->steps, 3);
}

}  // namespace
}  // namespace Engine
