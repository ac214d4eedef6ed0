/*
 * Checks the bridges that start the Firebase, gaming services and Admost SDKs and report the
 * outcome. Each case makes its own FrameworkWorld, scripts the SDK or the attribution seam and
 * then launches, because the bridges are global instances that start with the launch. What reached
 * an SDK is read from its recorded calls, and what a bridge reported from its log lines.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/UpperFloors.h"
#include "framework/bridges/AdmostConfig.h"
#include "framework/bridges/QGAdmostBridge.h"
#include "framework/bridges/QGFirebaseBridge.h"
#include "framework/bridges/QGGamingServicesBridge.h"
#include "tests/framework/Probes.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuorvaneGames::Fenwark;
using testing::ElementsAre;
using testing::IsEmpty;

// Must run after the world is made and before it launches. The seam answers at once, inside the
// call that subscribes; the id is captured by value because the seam outlives this function.
void KnowAttributionId(std::string id) {
    QuorvaneGames::UpperFloors::Instance().Connected().whenAttributionStarted = [id](const auto& callback) {
        callback(id);
    };
}

TEST(Bridges, HandOnAnAttributionIdThatIsNotEmpty) {
    for (const std::string id : {"abc", ""}) {
        FrameworkWorld world;
        KnowAttributionId(id);
        world.Launch();
        world.Run(1);
        EXPECT_TRUE(QGFirebaseBridge::Instance().FirebaseApp());
        EXPECT_TRUE(QGGamingServicesBridge::Instance().Ready());
        // One call for a real id and none for an empty one. Both bridges must start in either
        // case.
        const std::vector<ValueMap> expected(id.empty() ? 0 : 1, ValueMap{{"userId", id}});
        EXPECT_EQ(world.Calls("firebase", "SetCrashlyticsUserId"), expected);
        EXPECT_EQ(world.Calls("gamingServices", "SetExternalUserId"), expected);
    }
}

TEST(Bridges, ReportEachWayThatTheirSdkCanFail) {
    struct Case {
        const char* sdk;
        const char* bridge;
        const char* error;
        std::size_t exceptions;
    };
    // A bad status is logged as such without an exception. An SDK call that throws gives the
    // general message and one logged exception, while Admost's failure arrives through its
    // callback and so leaves none.
    for (const Case& failure : {
             Case{R"({"firebase": {"dependencyStatus": "Missing"}})", "QGFIREBASEBRIDGE",
                  "Firebase app init result: Missing", 0},
             Case{R"({"firebase": {"fail": ["*"]}})", "QGFIREBASEBRIDGE", "Couldn't initialized.", 1},
             Case{R"({"gamingServices": {"state": "Uninitialized"}})", "QGGAMINGSERVICESBRIDGE",
                  "Gaming services init result: Uninitialized", 0},
             Case{R"({"gamingServices": {"fail": ["*"]}})", "QGGAMINGSERVICESBRIDGE", "Couldn't initialized.", 1},
             Case{R"({"admost": {"fail": ["*"]}})", "QGADMOSTBRIDGE", "OnInitialized: The start is set to fail", 0},
         }) {
        SCOPED_TRACE(failure.sdk);
        FrameworkWorld world;
        world.OverrideSdk(failure.sdk);
        // A failed bridge must not hold up the boot.
        ASSERT_TRUE(world.Boot(2));
        EXPECT_THAT(Messages(world, LogKind::Error, failure.bridge), ElementsAre(failure.error));
        EXPECT_EQ(Messages(world, LogKind::Info, failure.bridge).back(),
                  "Initialization complete with result: FailedToInitialize");
        EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), failure.exceptions);
    }
}

TEST(Bridges, AdmostReportsOnTheMainThreadAndNeedsAnAppId) {
    FrameworkWorld world;
    std::thread::id reportedOn;
    // A default thread id equals that of no running thread, so the comparison also fails if the
    // callback never runs.
    QGAdmostBridge::Instance().WhenInitialized([&] { reportedOn = std::this_thread::get_id(); });
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(reportedOn, std::this_thread::get_id());

    world.Restart();
    // Cleared before the boot, as the bridge checks the id when it starts and must then not call
    // the SDK.
    QGUtility::LoadConfig<AdmostConfig>()->AndroidAppId.clear();
    ASSERT_TRUE(world.Boot(2));
    EXPECT_THAT(Messages(world, LogKind::Error, "QGADMOSTBRIDGE"), ElementsAre("Application ID is invalid!"));
    EXPECT_THAT(world.Calls("admost", "StartWithConfig"), IsEmpty());
}

}  // namespace
