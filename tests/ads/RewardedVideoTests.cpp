/*
 * Checks which callback a rewarded video runs, how often, and whether the game is paused at that
 * moment. Each test boots, waits for a loaded video, shows it with callbacks that write into a
 * local list, closes it, and then lets the clock run on so that a late or second callback would
 * still be caught. The parameterised test goes through the ways a video can end; the others show a
 * second video over the first or from within its callback.
 */
#include "engine/scene/Application.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

enum class Ending { Watched, ClosedEarly, FailedToDisplay };

// `ending` decides how the test treats the video, and `heard` is the single entry that its
// callbacks must leave behind.
struct Case {
    const char* name;
    Ending ending;
    const char* heard;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class RewardedVideo : public AdsTest, public ::testing::WithParamInterface<Case> {
protected:
    static bool Paused() { return Engine::Slot<Engine::Application>().IsPaused(); }
};

// Once a loaded video has been asked to show, one of its two callbacks runs, once, while the game is still paused.
TEST_P(RewardedVideo, ExactlyOneCallbackRuns) {
    const Case test = GetParam();
    // Set before the boot, so the video still loads normally and fails only when it is to appear.
    if (test.ending == Ending::FailedToDisplay)
        world.OverrideSdk(R"({"adUnits": {"rewarded": {"failToDisplay": true}}})");
    Boot();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }, 20));

    std::vector<std::string> heard;
    // Noted inside the callbacks, because the game is running again by the time the test could
    // look.
    std::vector<bool> pausedWhenHeard;
    Lumora::RewardedVideo().Show(
        [&] {
            heard.emplace_back("watched");
            pausedWhenHeard.push_back(Paused());
        },
        [&] {
            heard.emplace_back("aborted");
            pausedWhenHeard.push_back(Paused());
        },
        "Rewarded_Test");
    if (test.ending == Ending::FailedToDisplay) {
        // A video that never appeared has not paused the game, so its callback is expected to find
        // it running, unlike in the other two endings.
        EXPECT_FALSE(Paused());
    } else {
        EXPECT_TRUE(Paused()) << "from within the call that shows it";
        // Closing after the countdown earns the reward; closing before it counts as an abort.
        CloseFullScreen(/*afterCountdown=*/test.ending == Ending::Watched);
    }
    ASSERT_TRUE(world.RunUntil([&heard] { return !heard.empty(); }, 5));
    // The wait above ends at the first callback. These 10 s give a second one the time to show up
    // in the list.
    world.Run(10);

    EXPECT_THAT(heard, testing::ElementsAre(test.heard));
    EXPECT_THAT(pausedWhenHeard, testing::ElementsAre(test.ending != Ending::FailedToDisplay));
    EXPECT_FALSE(Paused());
    // Either state will do, as the next load may or may not have finished by now.
    EXPECT_TRUE(Lumora::RewardedVideo().IsLoaded() || Lumora::RewardedVideo().IsLoading()) << "the next one comes";
}

INSTANTIATE_TEST_SUITE_P(EachEnding, RewardedVideo,
                         testing::Values(Case{"Watched", Ending::Watched, "watched"},
                                         Case{"ClosedEarly", Ending::ClosedEarly, "aborted"},
                                         Case{"FailedToDisplay", Ending::FailedToDisplay, "aborted"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A second show while the first video is up takes over its callbacks: the first caller hears nothing.
class RewardedShows : public AdsTest {};

TEST_F(RewardedShows, ASecondShowTakesOverTheCallbacks) {
    Boot();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }, 20));
    std::vector<std::string> heard;
    Lumora::RewardedVideo().Show([&] { heard.emplace_back("first watched"); },
                                 [&] { heard.emplace_back("first aborted"); }, "Rewarded_First");
    // Comes while the first video is still up, so there is one video to close and one outcome to
    // report, and it goes to the callbacks given last.
    Lumora::RewardedVideo().Show([&] { heard.emplace_back("second watched"); },
                                 [&] { heard.emplace_back("second aborted"); }, "Rewarded_Second");
    CloseFullScreen(/*afterCountdown=*/true);
    ASSERT_TRUE(world.RunUntil([&heard] { return !heard.empty(); }, 5));
    world.Run(5);
    EXPECT_THAT(heard, testing::ElementsAre("second watched"));
}

// A callback that asks for the next video at once, before one has loaded, hears back about it all the same.
TEST_F(RewardedShows, ACallbackThatAsksForTheNextVideoHearsBack) {
    Boot();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }, 20));
    std::vector<std::string> heard;
    const auto again = [&heard] {
        heard.emplace_back("first watched");
        // Runs inside the first video's callback, when no other video is loaded, so this show can
        // only end as aborted. The inner callbacks refer to the test's own list, not to anything
        // in this lambda, and stay valid after it returns.
        Lumora::RewardedVideo().Show([&heard] { heard.emplace_back("second watched"); },
                                     [&heard] { heard.emplace_back("second aborted"); }, "Rewarded_Again");
    };
    Lumora::RewardedVideo().Show(
        again, [&heard] { heard.emplace_back("first aborted"); }, "Rewarded_First");
    CloseFullScreen(/*afterCountdown=*/true);
    // Waits for two entries, as the first arrives with the close and the answer to the nested show
    // may follow later.
    ASSERT_TRUE(world.RunUntil([&heard] { return heard.size() == 2; }, 5));
    world.Run(5);
    EXPECT_THAT(heard, testing::ElementsAre("first watched", "second aborted"));
}

}  // namespace
}  // namespace Testing
