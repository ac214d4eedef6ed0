#include "ads/mediation/ApplovinMediationService.h"
#include "engine/core/Format.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

/// Which of the mediation service's remote switches are on.
struct Switches {
    bool fastBanner;
    bool bannerOptimization;
    bool interstitialOptimization;
    bool rewardedVideoOptimization;
};

void PrintTo(const Switches& on, std::ostream* out) {
    *out << "fast banner " << on.fastBanner << ", optimised banners " << on.bannerOptimization << ", interstitials "
         << on.interstitialOptimization << ", rewarded videos " << on.rewardedVideoOptimization;
}

class Serving : public AdsTest, public ::testing::WithParamInterface<Switches> {};

// Every combination of switches serves each format, through the shipped settings' ids and lists.
TEST_P(Serving, ABannerComesAloneAndFullScreenAdsShowAndClose) {
    const Switches on = GetParam();
    world.OverrideSdk(Engine::Format(
        R"({{"remote": {{"androidFastBanner": {0}, "androidBannerRevenueOptimization": {1},
                        "androidInterstitialOptimization": {2}, "androidRewardedVideoOptimization": {3}}}}})",
        on.fastBanner ? "true" : "false", on.bannerOptimization ? "true" : "false",
        on.interstitialOptimization ? "true" : "false", on.rewardedVideoOptimization ? "true" : "false"));
    Boot();

    ASSERT_TRUE(world.RunUntil([] { return !BannersOnScreen().empty(); }, 20)) << "no banner came";
    if (on.fastBanner) {
        // Loads of the other formats wait for it, but for the first unit of a list, which loads when its service
        // starts.
        const int fastShown = FirstCall("ShowView", "banner-fast");
        ASSERT_GE(fastShown, 0) << "the fast banner went first";
        EXPECT_EQ(CallsBefore(fastShown, "LoadAd", "Interstitial"), on.interstitialOptimization ? 1 : 0);
        EXPECT_EQ(CallsBefore(fastShown, "LoadAd", "Rewarded"), on.rewardedVideoOptimization ? 1 : 0);
        EXPECT_EQ(CallsBefore(fastShown, "CreateView", "Mrec"), 0);
    }
    // Through the hand-over from the fast banner, and the multi-unit banner's selections and rotations.
    EXPECT_EQ(MostBannersWithin(45), 1);
    EXPECT_EQ(BannersOnScreen().size(), 1U);

    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 20));
    int closes = 0;
    const Engine::Subscription closed = Lumora::Interstitial().Closed.Connect([&closes](bool) { ++closes; });
    Lumora::Interstitial().Show("Interstitial_after_win_page");
    EXPECT_TRUE(Lumora::Interstitial().IsShowing() || FullScreen());
    CloseFullScreen();
    ASSERT_TRUE(world.RunUntil([&closes] { return closes == 1; }, 5));
    EXPECT_TRUE(world.RunUntil([] { return BannersOnScreen().size() == 1; }, 5)) << "the banner came back";

    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }, 20));
    std::vector<std::string> heard;
    Lumora::RewardedVideo().Show([&heard] { heard.emplace_back("watched"); },
                                 [&heard] { heard.emplace_back("aborted"); }, "Rewarded_Test");
    CloseFullScreen(/*afterCountdown=*/true);
    ASSERT_TRUE(world.RunUntil([&heard] { return !heard.empty(); }, 5));
    EXPECT_THAT(heard, testing::ElementsAre("watched"));
    EXPECT_EQ(MostBannersWithin(5), 1);
    EXPECT_EQ(world.Count(Engine::LogKind::Error, "Treating it as off"), 0);
}

std::vector<Switches> AllSwitches() {
    std::vector<Switches> all;
    for (int bits = 0; bits < 16; ++bits)
        all.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EachSwitch, Serving, testing::ValuesIn(AllSwitches()),
                         [](const testing::TestParamInfo<Switches>& info) {
                             std::string name;
                             for (const bool on :
                                  {info.param.fastBanner, info.param.bannerOptimization,
                                   info.param.interstitialOptimization, info.param.rewardedVideoOptimization}) {
                                 name += on ? "On" : "Off";
                             }
                             return name;
                         });

class EmptyIds : public AdsTest {};

// A switch that comes on over ids that the settings lack counts as off, with one line, and its format is served all the
// same.
TEST_F(EmptyIds, ASwitchWithoutIdsCountsAsOffWithOneLine) {
    World::Define("Config/ApplovinMediationServiceConfig", R"({
        "_maxSdkKey": "made-up-key",
        "_androidBannerAdUnitID": "banner", "androidFastBannerAdUnitId": "", "androidBannerAdUnitIds": [],
        "_androidInterstitialAdUnitID": "interstitial", "_androidInterstitialAdUnitIds": [],
        "_androidRewardedVideoAdUnitID": "rewarded", "_androidRewardedVideoAdUnitIds": [],
        "_androidAppOpenAdUnitID": "app-open", "_androidMrecAdUnitID": "mrec"
    })");
    world.OverrideSdk(R"({"remote": {"androidFastBanner": true, "androidInterstitialOptimization": true,
                                     "androidRewardedVideoOptimization": true}})");
    Boot();

    for (const char* line : {"androidFastBanner is on", "androidInterstitialOptimization is on",
                             "androidRewardedVideoOptimization is on"}) {
        EXPECT_EQ(world.Count(Engine::LogKind::Error, line), 1) << line;
    }
    ASSERT_TRUE(world.RunUntil([] { return BannersOnScreen() == std::vector<std::string>{"banner"}; }, 20));
    ASSERT_TRUE(
        world.RunUntil([] { return Lumora::Interstitial().IsLoaded() && Lumora::RewardedVideo().IsLoaded(); }, 20))
        << "the other formats are not held back for good";
    EXPECT_EQ(FirstCall("LoadAd", "interstitial"), FirstCall("LoadAd", "", "Interstitial"));
}

class MultiBanner : public AdsTest {};

// The multi-unit banner counts as showing from a `Show` before its first selection, and `Hide` takes that back.
TEST_F(MultiBanner, AHideBeforeTheFirstSelectionKeepsTheBannerOff) {
    world.OverrideSdk(R"({"remote": {"androidBannerRevenueOptimization": true}})");
    Boot();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Banner().IsShowing(); }, 5)) << "shown before it was selected";
    // Each unit's load shows it again, and the last has come after 2 s; the first selection comes after 5 s.
    world.Run(2.5);
    EXPECT_TRUE(Lumora::Banner().IsShowing());
    EXPECT_TRUE(BannersOnScreen().empty());
    Lumora::Banner().Hide();
    EXPECT_FALSE(Lumora::Banner().IsShowing());
    EXPECT_EQ(MostBannersWithin(15), 0);
    Lumora::Banner().Show("Banner_back");
    EXPECT_TRUE(world.RunUntil([] { return BannersOnScreen().size() == 1; }, 1));
}

class FastBanner : public AdsTest {};

// A load of the fast banner between its first show and its successor's first load hooks the hand-over once more, and
// the fast banner lives on as a unit of the multi-unit banner, whose loads and shows come again and again. The
// hand-over still runs once.
TEST_F(FastBanner, ALoadBeforeTheSuccessorHasLoadedHandsOverOnce) {
    world.OverrideSdk(R"({"remote": {"androidFastBanner": true, "androidBannerRevenueOptimization": true}})");
    Boot();
    const std::string current = "[BANNERBUSINESS] Current banner is now multi banner";
    ASSERT_TRUE(world.RunUntil(
        [&] {
            return world.Count(Engine::LogKind::Info,
                               "[BANNERBUSINESS] Banner optimization is enabled, load multi banner") == 1;
        },
        20));
    ASSERT_EQ(world.Count(Engine::LogKind::Info, current), 0) << "the multi-unit banner has loaded already";
    QuorvaneGames::LumoraModule::Services::Applovin::ApplovinMediationService::Instance().Banner()->Load();

    ASSERT_TRUE(world.RunUntil([&] { return world.Count(Engine::LogKind::Info, current) == 1; }, 20));
    world.Run(60);
    EXPECT_EQ(world.Count(Engine::LogKind::Info, current), 1);
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "Old banner was shown with tag"), 1);
    EXPECT_EQ(MostBannersWithin(5), 1);
}

}  // namespace
}  // namespace Testing
