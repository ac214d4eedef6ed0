/*
 * Runs the advertising module on its simulated mediation service. One parameterised test boots the
 * module and takes the banner, MREC, interstitial and rewarded video in turn, with the rewarded
 * outcome set by each case. A second fixture makes the service fail to start and checks that the
 * game still boots. Both define the service's settings and register it before the boot.
 */
#include "ads/dummy/DummyMediationService.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

using QuorvaneGames::LumoraModule::Services::Dummy::DummyMediationService;

// One case of the rewarded video: the settings that cause it and what must follow from them.
struct Outcome {
    const char* name;
    const char* settings;
    // The one callback expected from the rewarded video, watched or aborted.
    const char* heard;
    // Text expected exactly once in the information and error logs together.
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
// dumping the struct's bytes.
void PrintTo(const Outcome& test, std::ostream* out) {
    *out << test.name;
}

class DummyService : public AdsTest, public ::testing::WithParamInterface<Outcome> {
protected:
    /// Chosen by registering first.
    void BeforeBoot() override {
        // Defined ahead of the registration and the boot, so the settings are in place whenever
        // the service reads them.
        World::Define("Config/DummyMediationServiceConfig", GetParam().settings);
        DummyMediationService::Instance().RegisterToModule();
    }
};

// The simulated service serves the module end to end, every outcome as its settings say; it offers no MREC.
TEST_P(DummyService, ServesEachOutcomeOfItsSettings) {
    Boot();
    EXPECT_EQ(Lumora::Service(), &DummyMediationService::Instance());
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Banner().IsShowing(); }, 5));
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "Dummy Banner Loaded"), 1);
    EXPECT_FALSE(Lumora::Mrec().Enabled());
    Lumora::Mrec().Load();
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "Mrec is disabled"), 2) << "at the start, and now";

    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 5));
    // Declared before the subscriptions whose handlers write to it, so it is destroyed after them.
    std::vector<std::string> events;
    const Engine::Subscription shown = Lumora::Interstitial().Shown.Connect([&] { events.emplace_back("shown"); });
    const Engine::Subscription closed =
        Lumora::Interstitial().Closed.Connect([&](bool) { events.emplace_back("closed"); });
    Lumora::Interstitial().Show("Interstitial_Test");
    // No frame is run between Show and this check, so both events must have come during the call
    // and in this order.
    EXPECT_THAT(events, testing::ElementsAre("shown", "closed")) << "within the call";
    EXPECT_TRUE(Lumora::Banner().IsShowing()) << "hidden and shown again";

    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }, 5));
    std::vector<std::string> heard;
    Lumora::RewardedVideo().Show([&] { heard.emplace_back("watched"); }, [&] { heard.emplace_back("aborted"); },
                                 "Rewarded_Test");
    // Matches the whole list, so hearing both callbacks, or one of them twice, fails as well.
    EXPECT_THAT(heard, testing::ElementsAre(GetParam().heard));
    // The two logs are added up because a close and a failed show may be written at different
    // levels; the case names only the text.
    EXPECT_EQ(
        world.Count(Engine::LogKind::Info, GetParam().line) + world.Count(Engine::LogKind::Error, GetParam().line), 1);
}

// Empty settings keep the defaults, which end in a reward. NoReward still closes the video
// normally but reports aborted, and FailsToShow reports aborted without a close line. The names
// become test name suffixes, such as
// EachOutcome/DummyService.ServesEachOutcomeOfItsSettings/NoReward, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(EachOutcome, DummyService,
                         testing::Values(Outcome{"Watched", "{}", "watched", "Dummy Rewarded Video Closed"},
                                         Outcome{"NoReward", R"({"GiveRewardAfterRewardedVideo": false})", "aborted",
                                                 "Dummy Rewarded Video Closed"},
                                         Outcome{"FailsToShow", R"({"ShowRewardedVideoSuccessfully": false})",
                                                 "aborted", "Dummy Rewarded Video is failed to be shown"}),
                         [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

// Sets up a service whose initialization is made to fail.
class DummyStart : public AdsTest {
protected:
    void BeforeBoot() override {
        World::Define("Config/DummyMediationServiceConfig", R"({"InitializeSuccessfully": false})");
        DummyMediationService::Instance().RegisterToModule();
    }
};

// A service that fails to start fails the module, and the game comes in all the same.
TEST_F(DummyStart, AFailedStartStillLetsTheGameIn) {
    // Called by hand because the test bypasses the fixture's Boot, which would demand that the
    // advertising module become ready, and here it must not.
    BeforeBoot();
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(world.Count(Engine::LogKind::Error, "DummyMediationService Service initialization failed."), 1);
    // The boot succeeded above, yet the module stays unready and its formats stay off.
    EXPECT_FALSE(Lumora::Instance().Ready());
    EXPECT_FALSE(Lumora::Interstitial().Enabled());
    EXPECT_FALSE(Lumora::Banner().IsShowing());
}

}  // namespace
}  // namespace Testing
