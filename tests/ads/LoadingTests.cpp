#include <charconv>

#include "engine/core/Time.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

/// The retry lines of the advertising module, with the time at which each was written.
class RetryLog {
public:
    // `at` is in seconds on the virtual clock, counted from a default DateTime, so it is useful
    // for differences between retries. `delay` is the wait that the line announces, not one that
    // was measured.
    struct Retry {
        double at;
        double delay;
        std::string facade;
    };

    // The callback keeps `this` and a reference to the clock, so the world that owns the clock has
    // to outlive the log. The mutex member already rules out copying or moving the log away from
    // under the callback.
    explicit RetryLog(const Engine::VirtualClock& clock)
        : _written(Engine::Slot<Engine::Log>().Written.Connect([this, &clock](Engine::LogKind, std::string_view line) {
              // A line containing "Retrying to load InterstitialAd in 4" gives the facade
              // "InterstitialAd" and the delay 4. The start is searched for rather than expected
              // at position 0, so a prefix before it does no harm.
              constexpr std::string_view kStart = "Retrying to load ";
              const std::size_t start = line.find(kStart);
              if (start == std::string_view::npos) return;
              std::string_view rest = line.substr(start + kStart.size());
              const std::size_t in = rest.find(" in ");
              Retry retry{Engine::ToSeconds(clock.UtcNow() - Engine::DateTime{}), 0, std::string(rest.substr(0, in))};
              rest.remove_prefix(in + 4);
              // from_chars stops at the first character that cannot belong to the number, so a
              // unit or further text may follow it. Without a number the delay stays 0, which no
              // expected list contains.
              std::from_chars(rest.data(), rest.data() + rest.size(), retry.delay);
              // Taken after the parsing, so lines that are not retries never touch the lock.
              const std::scoped_lock lock(_mutex);
              _retries.push_back(retry);
          })) {}

    // Returns a copy made under the lock, oldest first, so a caller can walk through it while
    // further lines arrive. The name has to match exactly.
    std::vector<Retry> Of(std::string_view facade) const {
        const std::scoped_lock lock(_mutex);
        std::vector<Retry> found;
        for (const Retry& retry : _retries) {
            if (retry.facade == facade) found.push_back(retry);
        }
        return found;
    }

private:
    mutable std::mutex _mutex;
    std::vector<Retry> _retries;
    // Declared last on purpose: members are built in this order and destroyed in reverse, so the
    // mutex and the list exist whenever the callback can run through this subscription.
    Engine::Subscription _written;
};

// One way of leaving a format without ads: `sdk` is the JSON given to OverrideSdk, `facade` the
// name that the retry lines carry, and `name` the suffix of the generated test.
struct NoFill {
    const char* name;
    const char* sdk;
    const char* facade;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const NoFill& test, std::ostream* out) {
    *out << test.name;
}

class BackOff : public AdsTest, public ::testing::WithParamInterface<NoFill> {};

// However many units stand behind a format, its failed loads are retried one at a time, each wait twice the last, up
// to 64 s.
TEST_P(BackOff, RetriesWaitLongerAndLongerOneAtATime) {
    world.OverrideSdk(GetParam().sdk);
    Boot();
    const RetryLog log(world.Clock());
    // Seven retries are needed to see 64 twice, which shows the limit. The waits between the first
    // line and the seventh add up to 2 + 4 + 8 + 16 + 32 + 64 = 126 s, so 400 s leaves ample room
    // for the loads themselves.
    ASSERT_TRUE(world.RunUntil([&] { return log.Of(GetParam().facade).size() >= 7; }, 400));
    // The seventh retry waits 64 s, so no eighth line is due within these 30 s. A second chain of
    // retries, such as one per ad unit, would add lines here and break the exact list below.
    world.Run(30);

    const std::vector<RetryLog::Retry> retries = log.Of(GetParam().facade);
    std::vector<double> delays;
    for (const auto& retry : retries) delays.push_back(retry.delay);
    EXPECT_THAT(delays, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
    // Compares each line with the one before, hence the start at 1: the line after a delay of 4
    // has to come at least 4 s later. There is no upper bound, because the load takes time of its
    // own.
    for (std::size_t next = 1; next < retries.size(); ++next) {
        EXPECT_GE(retries[next].at - retries[next - 1].at, retries[next - 1].delay) << "retry " << next;
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, BackOff,
                         testing::Values(NoFill{"OneInterstitial", R"({"adUnits": {"interstitial": {"noFill": true}}})",
                                                "InterstitialAd"},
                                         NoFill{"SeveralInterstitials",
                                                R"({"remote": {"androidInterstitialOptimization": true},
                               "adUnits": {"interstitial": {"noFill": true}, "interstitial-high": {"noFill": true}}})",
                                                "InterstitialAd"},
                                         NoFill{"SeveralRewardedVideos",
                                                R"({"remote": {"androidRewardedVideoOptimization": true},
                               "adUnits": {"rewarded": {"noFill": true}, "rewarded-high": {"noFill": true}}})",
                                                "RewardedVideoAd"},
                                         NoFill{"SeveralBanners",
                                                R"({"remote": {"androidBannerRevenueOptimization": true},
                               "adUnits": {"banner": {"noFill": true}, "banner-high": {"noFill": true},
                                           "banner-fast": {"noFill": true}}})",
                                                "BannerAd"}),
                         [](const testing::TestParamInfo<NoFill>& info) { return std::string(info.param.name); });

class Retries : public AdsTest {};

// A retry waits in game time, which stands still at a time scale of 0; a success starts the back-off again.
TEST_F(Retries, WaitInGameTimeAndStartAgainAfterASuccess) {
    world.OverrideSdk(R"({"adUnits": {"interstitial": {"noFill": true}}})");
    Boot();
    const RetryLog log(world.Clock());
    ASSERT_TRUE(world.RunUntil([&] { return log.Of("InterstitialAd").size() == 1; }, 10));
    // Counted while the first retry is still waiting its 2 s, so the next LoadAd can only be that
    // retry.
    const int loads = CountCalls("LoadAd", "interstitial");
    Engine::Time::SetScale(0);
    // Five times the pending wait. A retry timed by the world's clock instead of game time would
    // load within it.
    world.Run(10);
    EXPECT_EQ(CountCalls("LoadAd", "interstitial"), loads);
    Engine::Time::SetScale(1);
    ASSERT_TRUE(world.RunUntil([&] { return CountCalls("LoadAd", "interstitial") == loads + 1; }, 3));

    world.OverrideSdk(R"({"adUnits": {"interstitial": {"noFill": false}}})");
    // The attempt counter returns to 0 on a success. The limit of 10 s covers the second wait of 4
    // s, should one more load be needed.
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().RetryAttempt() == 0; }, 10));
    EXPECT_TRUE(Lumora::Interstitial().IsLoaded());
    // Set before the show, because the load that follows the close has to fail for a new retry
    // line to appear.
    world.OverrideSdk(R"({"adUnits": {"interstitial": {"noFill": true}}})");
    Lumora::Interstitial().Show("Interstitial_Test");
    CloseFullScreen();
    const std::size_t before = log.Of("InterstitialAd").size();
    ASSERT_TRUE(world.RunUntil([&] { return log.Of("InterstitialAd").size() > before; }, 10));
    // A back-off that had carried on from the earlier failures would announce a longer wait than 2
    // s here.
    EXPECT_EQ(log.Of("InterstitialAd").back().delay, 2);
}

class Reconnecting : public AdsTest {};

// Offline, a failed load is not retried; back online, the formats that are neither loaded nor showing load again.
TEST_F(Reconnecting, ReloadsWhatIsMissingOnly) {
    Boot();
    // Waits for the three formats whose state matters later: the banner and the rewarded video
    // must not need a reload, and the interstitial must be there to be used up.
    ASSERT_TRUE(world.RunUntil(
        [] {
            return Lumora::Banner().IsShowing() && Lumora::Interstitial().IsLoaded() &&
                   Lumora::RewardedVideo().IsLoaded();
        },
        20));
    const RetryLog log(world.Clock());
    world.SetOnline(false);
    // The game has to notice the loss of connection first, or the load after the close could still
    // go out as an online one.
    ASSERT_TRUE(world.RunUntil([this] { return world.Count(Engine::LogKind::Info, "Game is OFFLINE") == 1; }, 5));
    Lumora::Interstitial().Show("Interstitial_Test");
    CloseFullScreen();
    ASSERT_TRUE(world.RunUntil(
        [] {
            // The error data can be empty, so it is tested before it is read. Asking for a Load
            // error makes sure that the failed reload has been seen, not some other failure.
            return Lumora::Interstitial().ErrorData() &&
                   Lumora::Interstitial().ErrorData()->OpType == QuorvaneGames::LumoraModule::AdOpError::Load;
        },
        5));
    const int attempts = Lumora::Interstitial().RetryAttempt();
    // Well past the 2 s that a first retry would wait.
    world.Run(10);
    EXPECT_TRUE(log.Of("InterstitialAd").empty());
    EXPECT_EQ(Lumora::Interstitial().RetryAttempt(), attempts);
    const int rewardedLoads = CountCalls("LoadAd", "rewarded");

    world.SetOnline(true);
    ASSERT_TRUE(world.RunUntil([this] { return world.Count(Engine::LogKind::Info, "Game is ONLINE") == 1; }, 5));
    for (const char* format : {"interstitial", "app open", "mrec"}) {
        EXPECT_EQ(world.Count(Engine::LogKind::Info, Engine::Format("Reloading {0} after being online", format)), 1)
            << format;
    }
    for (const char* format : {"banner", "rewarded video"}) {
        EXPECT_EQ(world.Count(Engine::LogKind::Info, Engine::Format("Reloading {0} after being online", format)), 0)
            << format;
    }
    EXPECT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 10));
    // Confirms by the SDK's own calls what the missing log line suggests: the loaded rewarded
    // video was left alone.
    EXPECT_EQ(CountCalls("LoadAd", "rewarded"), rewardedLoads);
}

}  // namespace
}  // namespace Testing
