/*
 * Checks the waiting times between full-screen ads and how the module's store carries them, and
 * the first-session flag, from one launch to the next. The tests boot on a virtual clock, show and
 * close interstitials, then use Relaunch to quit, let time pass and start again over the same
 * stored data. Log counts start afresh with a relaunch, while the store lives on.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/store/Encryptor.h"
#include "framework/store/VaultraUtils.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

class Pacing : public AdsTest {
protected:
    // The three caps differ, so a remaining cooldown tells which one is running: 60 s before the
    // first interstitial, 30 s after a close, 45 s before the first app open ad.
    Pacing() {
        Configure(R"({"LogFlags": "All", "FirstInterstitialShowCap": 60, "InterstitialShowCap": 30,
                      "FirstAppOpenShowCap": 45})");
    }

    /// Asks for an interstitial, and tells whether it came.
    bool ShowInterstitial() {
        // Compares the SDK's ShowAd calls before and after, so a show counts if it reaches the SDK
        // within the call itself. A refused one leaves the count as it was.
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
    // The ad is loaded, so the cap alone refuses it, and one refusal raises both FailedToShow and
    // Capped.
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
    // The close started 30 s, and 10 s pass between the launches, so less than 20 s are left. A
    // first cap would have put it near 60.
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

// One stored value of the wrong kind once stopped every ad at every launch.
TEST_F(Pacing, StoredValuesOfTheWrongKindStartAfreshAndAdsGoOn) {
    using namespace QuorvaneGames::VaultraModule;
    const std::vector<std::string> wrong = {"InterstitialAdNextShowTime", "AppOpenAdNextShowTime", "CumulativeRevenue"};
    // FirstSession is false so that no first cap applies: the show below then succeeds only if the
    // unreadable "tomorrow" does not block it. The text is encrypted as the module's own store is,
    // so it fails on the kinds of its values and not on its form.
    const std::string text = Encryptor::EncryptText(VaultraUtils::Serialize(
        {{"FirstSession", false}, {wrong[0], "tomorrow"}, {wrong[1], 5}, {wrong[2], std::int64_t{3}}}));
    Engine::Slot<Engine::Preferences>().SetString("Lumora", text);
    Boot();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 20));
    EXPECT_TRUE(ShowInterstitial());
    CloseFullScreen();
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsCapped(); }, 5));
    EXPECT_FALSE(Lumora::AppOpen().IsCapped());
    EXPECT_GE(Lumora::CumulativeRevenue(), 0);
    for (const std::string& key : wrong) {
        EXPECT_EQ(world.Count(Engine::LogKind::Warning, "\"" + key + "\" of the store Lumora"), 1) << key;
    }

    Relaunch(1s);
    // The store as it was found is kept, byte for byte, in a file of its own, although the module
    // has since saved good values under the same key.
    EXPECT_EQ(
        Engine::Slot<Engine::Files>().Read(world.DataFolder() / "preferences.json.Lumora.damaged-1", kAnyFileSize),
        text);
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 20));
    EXPECT_TRUE(Lumora::Interstitial().IsCapped()) << "the cap that the close stored, of the right kind now";
    EXPECT_FALSE(Lumora::FirstSession());
    EXPECT_EQ(world.Count(Engine::LogKind::Warning, "of the store Lumora"), 0);
}

}  // namespace
}  // namespace Testing
