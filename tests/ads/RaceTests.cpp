#include "engine/core/Worker.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

class Races : public AdsTest {
protected:
    static constexpr double kPatience = 600;

    // Silent: the lines of both threads would pass through one lock, which orders them and hides a race.
    Races() { Configure(R"({"LogFlags": "None", "TestDeviceIds": ["test-device"]})"); }
};

// With frames that do not wait for the stand-ins' answers, their worker thread runs beside the game, as it does on a
// phone: run under ThreadSanitizer, this shows that the ads touch nothing of the game's from there. The frames then
// race ahead of a busy machine's worker, so each wait is long on the virtual clock.
TEST_F(Races, TheStandInsAnswerBesideTheFrames) {
    world.OverrideSdk(R"({"adjust": {"adId": "test-device"},
                         "remote": {"androidFastBanner": true, "androidBannerRevenueOptimization": true,
                                    "androidInterstitialOptimization": true,
                                    "androidRewardedVideoOptimization": true}})");
    Engine::Slot<Engine::Worker>().SetFramesWait(false);
    Boot(kPatience);
    ASSERT_TRUE(world.RunUntil([] { return !BannersOnScreen().empty(); }, kPatience));
    ASSERT_TRUE(world.RunUntil([] { return Lumora::IsTesterDevice(); }, kPatience));

    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, kPatience));
    Lumora::Interstitial().Show("Interstitial_Test");
    CloseFullScreen();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }, kPatience));
    bool watched = false;
    Lumora::RewardedVideo().Show([&watched] { watched = true; }, nullptr, "Rewarded_Test");
    CloseFullScreen(/*afterCountdown=*/true);
    ASSERT_TRUE(world.RunUntil([&watched] { return watched; }, kPatience));
    // The banners' selections, rotations and refreshes.
    EXPECT_EQ(MostBannersWithin(40), 1);
}

}  // namespace
}  // namespace Testing
