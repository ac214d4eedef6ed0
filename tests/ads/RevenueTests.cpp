#include <chrono>

#include "ads/LumoraConfig.h"
#include "ads/LumoraUtility.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/OssowayUtility.h"
#include "tests/ads/AdsWorld.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using QuorvaneGames::LumoraModule::LumoraConfig;
using QuorvaneGames::OssowayModule::IAdjustAnalyticsService;
using QuorvaneGames::OssowayModule::IFirebaseAnalyticsService;
using QuorvaneGames::OssowayModule::OssowayUtility;

class Revenue : public AdsTest {
protected:
    // No banner, so that interstitials alone earn.
    Revenue() {
        Configure(R"({"LogFlags": "All", "SendAdRevenueEventsToAdjust": true, "AutoLoadBannerAfterInit": false})");
    }

    /// Each interstitial earns 60 cents, an eCPM of 600 dollars.
    void BeforeBoot() override { world.OverrideSdk(R"({"adUnits": {"interstitial": {"revenue": 0.6}}})"); }

    // Waits at the end until nothing covers the screen, so that two calls in a row show two
    // separate ads. A failed ASSERT leaves this helper but not the test that called it, which then
    // fails on its own counts as well.
    void WatchInterstitial() {
        ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 20));
        Lumora::Interstitial().Show("Interstitial_Test");
        CloseFullScreen();
        ASSERT_TRUE(world.RunUntil([] { return !FullScreen(); }, 5));
    }

    /// How often each back-end heard of the total passing so many cents.
    static std::pair<int, int> ThresholdReports(int cents) {
        // Event names are shared, but each back-end has its own token for a name, so the lookup is
        // made once per service. A threshold has two events, one for the revenue and one for the
        // count, and Adjust must have received both equally often.
        const std::string name = OssowayUtility::GetCumulativeRevenueEventName(cents);
        const std::string count = OssowayUtility::GetCumulativeRevenueCountEventName(cents);
        const int toFirebase = FirebaseEvents(OssowayUtility::GetToken<IFirebaseAnalyticsService>(name));
        const int toAdjust = AdjustEvents(OssowayUtility::GetToken<IAdjustAnalyticsService>(name));
        EXPECT_EQ(AdjustEvents(OssowayUtility::GetToken<IAdjustAnalyticsService>(count)), toAdjust) << count;
        return {toFirebase, toAdjust};
    }
};

// The total is kept across launches, and each threshold that it passes is reported once, to both back-ends.
TEST_F(Revenue, EachCumulativeThresholdIsReportedOnce) {
    Boot();
    WatchInterstitial();
    WatchInterstitial();
    // Two ads at 0.6 make 1.2 dollars. The first brings the total to 60 cents and passes 50, the
    // second to 120 and passes 100, while 200 is still ahead.
    EXPECT_DOUBLE_EQ(Lumora::CumulativeRevenue(), 1.2);
    EXPECT_EQ(ThresholdReports(50), std::pair(1, 1));
    EXPECT_EQ(ThresholdReports(100), std::pair(1, 1));
    EXPECT_EQ(ThresholdReports(200), std::pair(0, 0));

    // The counts of events start again at 0 here but the stored total does not. It goes from 120
    // to 180 and 240 cents, so 200 is passed now, and a report for 50 or 100 would be a repeated
    // one.
    Relaunch(1min);
    WatchInterstitial();
    WatchInterstitial();
    EXPECT_DOUBLE_EQ(Lumora::CumulativeRevenue(), 2.4);
    EXPECT_EQ(ThresholdReports(50), std::pair(0, 0));
    EXPECT_EQ(ThresholdReports(100), std::pair(0, 0));
    EXPECT_EQ(ThresholdReports(200), std::pair(1, 1));
}

// A paid impression reaches Firebase as an impression, an eCPM event per threshold and the custom event, and Adjust as
// ad revenue and the same eCPM events.
TEST_F(Revenue, AnImpressionReachesBothBackEnds) {
    Boot();
    WatchInterstitial();

    EXPECT_EQ(FirebaseEvents("ad_impression"), 1);
    EXPECT_EQ(FirebaseEvents("ad_revenue_total"), 1);
    const auto revenues = FrameworkWorld::Calls("adjust", "TrackAdRevenue");
    ASSERT_EQ(revenues.size(), 1U);
    EXPECT_EQ(revenues[0].At("revenue"), Engine::Value(0.6));
    EXPECT_EQ(revenues[0].At("unit"), Engine::Value("interstitial"));
    // An eCPM is the revenue per thousand impressions: 0.6 * 1000 = 600, which reaches 100 and 500
    // but not 1000.
    for (const int dollars : {100, 500}) {
        const std::string name = OssowayUtility::GetECPMEventName(dollars);
        EXPECT_EQ(FirebaseEvents(OssowayUtility::GetToken<IFirebaseAnalyticsService>(name)), 1) << name;
        EXPECT_EQ(AdjustEvents(OssowayUtility::GetToken<IAdjustAnalyticsService>(name)), 1) << name;
    }
    const std::string tooHigh = OssowayUtility::GetECPMEventName(1000);
    EXPECT_EQ(FirebaseEvents(OssowayUtility::GetToken<IFirebaseAnalyticsService>(tooHigh)), 0);
}

class NoBackEnds : public AdsTest {};

// Before the launch no analytics back-end has registered: each step skips its sends, and the total still grows.
TEST_F(NoBackEnds, SkipTheirSends) {
    using QuorvaneGames::OssowayModule::Ossoway;
    // The test never boots, and these two checks make sure that the premise holds: with a service
    // registered, the empty call lists below would mean something else.
    ASSERT_EQ(Ossoway::Service<IFirebaseAnalyticsService>(), nullptr);
    ASSERT_EQ(Ossoway::Service<IAdjustAnalyticsService>(), nullptr);
    QuorvaneGames::LumoraModule::AdDTO ad;
    QuorvaneGames::LumoraModule::AdRevenueDTO revenue;
    revenue.SetRevenue(0.6);
    const std::vector<std::string> customEvents{"ad_revenue_total"};
    // The values are chosen so that every kind of send is due: an eCPM of 600 passes both 100 and
    // 500, and a total of 60 cents passes 50. Nothing is skipped for want of a reason, just for
    // want of a back-end.
    QuorvaneGames::LumoraModule::LumoraUtility::ProcessAndSendRevenueData(ad, revenue, std::vector{100, 500},
                                                                          std::vector{50}, customEvents);
    QuorvaneGames::LumoraModule::LumoraUtility::SendAdDataToFirebase(ad);
    // The total is added up whether or not anyone can be told about it.
    EXPECT_DOUBLE_EQ(Lumora::CumulativeRevenue(), 0.6);
    EXPECT_TRUE(FrameworkWorld::Calls("firebaseAnalytics", "LogEvent").empty());
    EXPECT_TRUE(FrameworkWorld::Calls("adjust", "TrackEvent").empty());
    EXPECT_TRUE(FrameworkWorld::Calls("adjust", "TrackAdRevenue").empty());
}

class Thresholds : public AdsTest {
protected:
    // Replaces the base fixture's SetUp, which does not run for these tests. They launch the world
    // but do not boot the ads.
    void SetUp() override { world.Launch(); }
};

// The asset check reports a threshold whose event the analytics settings lack; an empty list only warns.
TEST_F(Thresholds, AreCheckedAgainstTheEventTable) {
    using Type = LumoraConfig::Validation::MessageType;
    // These thresholds all have their events in the settings, which lets the lists below mix a
    // known value with unknown ones.
    EXPECT_TRUE(LumoraConfig::ValidateEcpmEvents({100, 500, 1000}).IsValid());
    EXPECT_TRUE(LumoraConfig::ValidateCumulativeRevenueEvents({50, 100, 200}).IsValid());

    const auto empty = LumoraConfig::ValidateEcpmEvents({});
    EXPECT_EQ(empty.type, Type::Warning);
    EXPECT_EQ(empty.message, "The list is empty. Thus, eCPM events will not be sent for this ad type.");

    // 100 is known, so the message names just 7 and 9, in the order of the list and one per line.
    const auto ecpm = LumoraConfig::ValidateEcpmEvents({100, 7, 9});
    EXPECT_EQ(ecpm.type, Type::Error);
    EXPECT_EQ(ecpm.message, "These events are missing in Ossoway.Events:\n" + OssowayUtility::GetECPMEventName(7) +
                                "\n" + OssowayUtility::GetECPMEventName(9));

    // A cumulative threshold needs two events, and 7 lacks both, so the message has two parts with
    // a blank line between them: first the revenue event, then the count event. 50 appears in
    // neither.
    const auto revenue = LumoraConfig::ValidateCumulativeRevenueEvents({50, 7});
    EXPECT_EQ(revenue.type, Type::Error);
    EXPECT_EQ(revenue.message, "These events are missing in Ossoway.Events:\n" +
                                   OssowayUtility::GetCumulativeRevenueEventName(7) +
                                   "\n\nThese events are missing in Ossoway.Events:\n" +
                                   OssowayUtility::GetCumulativeRevenueCountEventName(7));
}

}  // namespace
}  // namespace Testing
