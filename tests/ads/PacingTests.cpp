#include <chrono>

#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

class Pacing : public AdsTest {
protected:
    Pacing() {
        Configure(R"({"LogFlags": "All", "FirstInterstitialShowCap": 60, "InterstitialShowCap": 30,
                      "FirstAppOpenShowCap": 45})");
    }

    /// Asks for an interstitial, and tells whether it came.
    bool ShowInterstitial() {
        const int shows = CountCalls("ShowAd", "interstitial");
        Lumora::Interstitial().Show("Interstitial_Test");
        return CountCalls("ShowAd", "interstitial") > shows;
    }
};

// The first run waits its own cap before the first interstitial; each close starts the other cap, which a relaunch
// keeps, and a later run has no first cap.
TEST_F(Pacing, CapsHoldAcrossARelaunch) {
    Boot();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 20));
    int capped = 0;
    int failed = 0;
    Engine::Subscription onCapped = Lumora::Interstitial().Capped.Connect([&capped] { ++capped; });
    Engine::Subscription onFailed = Lumora::Interstitial().FailedToShow.Connect([&failed] { ++failed; });
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(capped, 1);
    EXPECT_EQ(world.Count(Engine::LogKind::Error, "Can't show interstitial. Wait "), 1);
    EXPECT_GT(Lumora::Interstitial().Cooldown(), 50);
    EXPECT_LE(Lumora::Interstitial().Cooldown(), 60);
    EXPECT_TRUE(Lumora::AppOpen().IsCapped()) << "each format has a cap of its own";

    ASSERT_TRUE(world.RunUntil([] { return !Lumora::Interstitial().IsCapped(); }, 61));
    EXPECT_TRUE(ShowInterstitial());
    CloseFullScreen();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsCapped(); }, 5));
    EXPECT_GT(Lumora::Interstitial().Cooldown(), 25);

    Relaunch(10s);
    EXPECT_FALSE(Lumora::FirstSession());
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 20));
    const double left = Lumora::Interstitial().Cooldown();
    EXPECT_GT(left, 0) << "the stored cap holds";
    EXPECT_LT(left, 20) << "and no first cap is added";
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(Lumora::AppOpen().IsCapped());

    ASSERT_TRUE(world.RunUntil([] { return !Lumora::Interstitial().IsCapped(); }, 21));
    EXPECT_TRUE(ShowInterstitial());
}

// The first run of an installation counts as such until the module's store is first saved, as a quit does.
TEST_F(Pacing, TheFirstSessionEndsAtTheFirstSave) {
    EXPECT_TRUE(Lumora::FirstSession());
    Boot();
    EXPECT_TRUE(Lumora::FirstSession());
    Relaunch(1s);
    EXPECT_FALSE(Lumora::FirstSession());
}

}  // namespace
}  // namespace Testing
