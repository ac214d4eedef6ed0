/*
 * Drives the framework's runtime managers and animations in a world that a test advances with Step
 * and Run, or, for the number animator, by direct ticks. A test registers work, checks what has
 * happened so far, then advances the world and checks again. Callbacks write letters or counts
 * into locals captured by reference, so the order of the letters is the order in which the work
 * ran. Those locals must live until the callbacks have run.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/ui/graphics/Image.h"
#include "framework/routines/Extensions.h"
#include "framework/routines/NumberAnimator.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/PauseStateManager.h"
#include "framework/runtime/TimeoutManager.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using namespace Engine;
using namespace QuorvaneGames::Fenwark;
using testing::ElementsAre;
using Testing::FrameworkWorld;
using testing::IsEmpty;

TEST(MainThreadDispatcher, DrainsWhatItsOwnWorkPostsAndAThrowEndsTheDrain) {
    FrameworkWorld world;
    world.Launch();
    std::string ran;
    // First in the queue, yet its throw is kept by the Pending, so the drain goes on to a and b.
    const Pending<> failing = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("taken by the task"); });
    MainThreadDispatcher::Enqueue([&] {
        ran += 'a';
        // Posted in the middle of the drain: it lines up behind b, which is already queued, and
        // still runs in the same Step.
        MainThreadDispatcher::Enqueue([&] { ran += 'c'; });
    });
    const Pending<> passing = MainThreadDispatcher::EnqueueAsync([&] { ran += 'b'; });
    EXPECT_EQ(ran, "");
    world.Step();
    EXPECT_EQ(ran, "abc");
    EXPECT_TRUE(failing.HasFailed());
    EXPECT_NO_THROW(passing.Get());
    EXPECT_THAT(world.TakeLines(LogKind::Exception), IsEmpty()) << "the task took its failure";

    // An exception that escapes ends the drain; what is left waits for the next frame.
    MainThreadDispatcher::Enqueue([&] { ran += 'd'; });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("logged"); });
    MainThreadDispatcher::Enqueue([&] { ran += 'e'; });
    world.Step();
    EXPECT_EQ(ran, "abcd");
    EXPECT_THAT(world.TakeLines(LogKind::Exception), ElementsAre(testing::HasSubstr("logged")));
    // The lock went with the drain, so another thread can post at once.
    std::jthread([&] { MainThreadDispatcher::Enqueue([&] { ran += 'f'; }); }).join();
    // The e left over from the broken drain is ahead of the new f.
    world.Step();
    EXPECT_EQ(ran, "abcdef");
}

TEST(MainThreadDispatcher, LosesNothingThatOtherThreadsPostWhileFramesRun) {
    constexpr int kThreads = 4;
    constexpr int kPostsEach = 500;
    FrameworkWorld world;
    world.Launch();
    int onMainThread = 0;
    // Adds 1 only when run on the thread that created it, so work run on a poster's thread would
    // leave the sum short.
    const Action count = [&, main = std::this_thread::get_id()] { onMainThread += std::this_thread::get_id() == main; };
    {
        std::vector<std::jthread> posters;
        for (int i = 0; i < kThreads; ++i) {
            posters.emplace_back([&] {
                for (int post = 0; post < kPostsEach; ++post) MainThreadDispatcher::Enqueue(count);
            });
        }
        // Frames run while the posters are still at work. The closing brace then joins them, so
        // the Step after it finds the last posts queued and the sum reaches 4 * 500 = 2000.
        world.Step(50);
    }
    world.Step();
    EXPECT_EQ(onMainThread, kThreads * kPostsEach);
}

TEST(GlobalEventsManager, RaisesSaveOnceForEachPauseChangeAndOnQuit) {
    int saves = 0;
    FrameworkWorld world;
    world.Launch();
    GlobalEventsManager::Save().Subscribe([&] { ++saves; });
    auto& application = Slot<Application>();
    application.SetFocused(false);
    EXPECT_TRUE(PauseStateManager::Paused());
    EXPECT_EQ(saves, 1);
    application.SetFocused(true);
    EXPECT_EQ(saves, 2);

    // With a getter that answers false, losing focus is no pause change and the count stays at 2.
    PauseStateManager::SetExternalPauseStateGetter([] { return false; });
    EXPECT_THROW(PauseStateManager::SetExternalPauseStateGetter(nullptr), std::invalid_argument);
    application.SetFocused(false);
    EXPECT_EQ(saves, 2);
    application.Quit();
    EXPECT_EQ(saves, 3);
}

TEST(TimeoutManager, SharesOneRealTimeWindowThatCanBeArmedAgain) {
    FrameworkWorld world;
    world.Launch();
    // Stops game time; the window must run out all the same.
    Time::SetScale(0);
    std::string fired;
    const auto listen = [&](char name) {
        // The registered Action is returned so that the same one can be given to
        // StopListeningForTimeout, as with x, whose letter never appears.
        const Action listener = [&fired, name] { fired += name; };
        TimeoutManager::StartListeningForTimeout("window", listener);
        return listener;
    };
    listen('a');
    world.Run(9.9);
    // Joining at 9.9 does not restart the window: 0.2 later both a and b fire. A listener that
    // comes after the end, like c, is called at once.
    listen('b');
    TimeoutManager::StopListeningForTimeout("window", listen('x'));
    EXPECT_EQ(fired, "");
    world.Run(0.2);
    listen('c');
    EXPECT_EQ(fired, "abc");

    TimeoutManager::CreateContext("window", 1);
    // The window is already armed with 1, and this 5 does not lengthen it: d fires within 1.1.
    TimeoutManager::CreateContext("window", 5);
    listen('d');
    EXPECT_EQ(fired, "abc");
    world.Run(1.1);
    EXPECT_EQ(fired, "abcd");
    world.Run(10);
    EXPECT_EQ(fired, "abcd");
}

TEST(Routines, AnimationsFollowGameTimeAndEndExactly) {
    FrameworkWorld world;
    world.Launch();
    const Ref<SceneObject> object =
        world.Spawn(R"({"scale": 3, "components": {"Image": {"color": [0.1, 0.2, 0.3, 1]}}})");
    const Ref<Image> image = object->GetComponent<Image>();
    Routines::Extensions::Start(Routines::Extensions::ScaleIn(object, 1));
    Routines::Extensions::Start(Routines::Extensions::FadeOut(image, 0));
    world.Run(0.5);
    EXPECT_EQ(image->GetColor(), (Color{0.1F, 0.2F, 0.3F, 0}));

    Time::SetScale(0);
    world.Run(5);
    // Midway from 3 to 1 after half a second, and unmoved by the 5 seconds at scale 0. Another 0.6
    // passes the end, where the scale must be exactly 1.
    EXPECT_NEAR(object->LocalScale().x, 2, 0.1);
    Time::SetScale(1);
    world.Run(0.6);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST(NumberAnimator, RoundsHalvesToEvenAndStopsAtItsTarget) {
    struct Label : Object {
        void SetText(const std::string& text) { shown.push_back(text); }
        std::vector<std::string> shown;
    };
    Testing::World world;
    Label label;
    ::Utilities::NumberAnimator animator(Ref<Label>(&label), 1);
    animator.InitializeValue(1000);
    animator.UpdateValue(1002);
    // The last four texts come from 1000.5, 1001, 1001.5 and 1002: the halves go down to 1,000 and
    // up to 1,002. Ticks after the target add no text.
    for (int tick = 0; tick < 10; ++tick) animator.Tick(0.25F);
    EXPECT_THAT(label.shown, ElementsAre("1,000", "1,000", "1,000", "1,001", "1,002", "1,002"));
}

}  // namespace
