/*
 * Starts coroutines on a component of a simulated world and checks when they resume, what ends
 * them and what they allocate. The coroutines report through pointers to the tests' own variables,
 * so a test can step the world by hand and see how far each has come.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Allocations.h"
#include "engine/core/Pending.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/scene/Application.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts once before the wait and once after it: 1 means that the routine still waits or was
// stopped, 2 that it ran to its end.
Routine CountTwice(Wait wait, int* steps) {
    ++*steps;
    co_await wait;
    ++*steps;
}

Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
}

// Each inner routine runs to its end before the next line. The exception of the second one leaves
// through co_await, so steps becomes -1 only if it gets lost on the way.
Routine Nest(int* steps) {
    co_await CountTwice(NextFrame(), steps);
    co_await FailLater();
    *steps = -1;
}

Routine Receive(Pending<int> pending, int* value, std::thread::id* thread) {
    *value = co_await pending;
    *thread = std::this_thread::get_id();
}

struct RoutineTest : testing::Test {
    // Must come before the host: members are made in this order, and the host is created in this
    // world.
    Testing::World world;
    Ref<Component> host = SceneObject::Create("Host")->AddComponent<Component>();
};

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndThePauseWhileRealOnesGoOn) {
    int scaled = 0;
    int real = 0;
    // At half speed a scaled second lasts two real ones.
    Time::SetScale(0.5F);
    host->StartRoutine(CountTwice(Seconds(1), &scaled));
    host->StartRoutine(CountTwice(RealSeconds(1), &real));
    EXPECT_EQ(scaled, 1) << "the first step runs within the call";

    world.Run(0.98);
    EXPECT_EQ(real, 1);
    Slot<Application>().BeginPause();
    world.Step();
    EXPECT_EQ(real, 2);
    // Paused time adds nothing to the scaled wait. It has had about 0.49 s so far, and the real
    // second after the pause brings it to about 0.99 s, one frame short.
    world.Run(5);
    Slot<Application>().EndPause();
    world.Run(1);
    EXPECT_EQ(scaled, 1);
    world.Step();
    EXPECT_EQ(scaled, 2);
}

TEST_F(RoutineTest, OnlyADelayOutlivesDeactivationAndNothingOutlivesDestruction) {
    int waited = 0;
    int delayed = 0;
    int outlived = 0;
    const RoutineHandle waiting = host->StartRoutine(CountTwice(RealSeconds(1), &waited));
    host->StartRoutine(CountTwice(Delay(1), &delayed));
    host->StartRoutine(CountTwice(Delay(3), &outlived));

    // Disabling the component leaves its routines running. Deactivating its object ends them,
    // apart from delays, and activating it again does not bring them back.
    host->SetEnabled(false);
    EXPECT_TRUE(waiting.IsRunning());
    host->Owner().SetActive(false);
    host->Owner().SetActive(true);
    EXPECT_FALSE(waiting.IsRunning());
    world.Run(2);
    // The delay of 3 s has had only 2 s by now, so its second step would fall into the run below.
    host->Destroy();
    world.Run(2);
    EXPECT_THAT((std::array{waited, delayed, outlived}), ElementsAre(1, 2, 1));
}

TEST_F(RoutineTest, AStaleHandleDoesNotStopTheRoutineThatTookItsPlace) {
    int stopped = 0;
    int later = 0;
    const RoutineHandle first = host->StartRoutine(CountTwice(NextFrame(), &stopped));
    first.Stop();
    world.Step();
    host->StartRoutine(CountTwice(NextFrame(), &later));
    // The handle must know its own routine, even if the later one now occupies the same place.
    first.Stop();
    world.Step();
    EXPECT_THAT((std::array{stopped, later}), ElementsAre(1, 2));
}

TEST_F(RoutineTest, AnInnerExceptionEndsTheWholeRoutineAndIsLogged) {
    int steps = 0;
    const RoutineHandle handle = host->StartRoutine(Nest(&steps));
    // The count reaches 2 in the first frame, where the failing routine starts; it throws a frame
    // later.
    world.Step(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(world.TakeLines(LogKind::Exception), ElementsAre(HasSubstr("inner failure")));
}

TEST_F(RoutineTest, AResultFromTheWorkerResumesOnTheMainThreadInTheFrameItIsDue) {
    const Pending<int> pending;
    int value = 0;
    std::thread::id resumedOn;
    std::thread::id settledOn;
    host->StartRoutine(Receive(pending, &value, &resumedOn));
    // Runs on the worker's thread and writes to locals of this test, so it has to be over before
    // the test returns.
    Slot<Worker>().After(1, [&] {
        settledOn = std::this_thread::get_id();
        pending.Resolve(7);
        // The first result stands, and a second one is ignored.
        pending.Resolve(8);
    });
    world.Run(0.98);
    EXPECT_EQ(value, 0);
    world.Step();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_NE(settledOn, resumedOn);
}

TEST_F(RoutineTest, StartingAndSteppingAllocateNothingOnceWarm) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Frames are not pooled under AddressSanitizer.";
#endif
    int steps = 0;
    const auto round = [&] {
        host->StartRoutine(CountTwice(NextFrame(), &steps));
        world.Step();
    };
    // The first round may allocate what later rounds use again, so only the second one is
    // measured.
    round();
    const auto before = AllocationCount();
    round();
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(steps, 4);
}

}  // namespace
}  // namespace Engine
