#include <gmock/gmock.h>

#include <memory>
#include <thread>

#include "engine/platform/AddressOpener.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "sdk/firebase/IFirebaseAnalytics.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/OssowayUtility.h"
#include "services/analytics/adjust/AdjustAnalyticsService.h"
#include "services/analytics/admost/AdmostAnalyticsService.h"
#include "services/analytics/firebase/FirebaseAnalyticsService.h"
#include "tests/services/ServicesWorld.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuorvaneGames;
using namespace QuorvaneGames::OssowayModule;
using GatewickModule::Gatewick;
using Services::Adjust::AdjustAnalyticsService;
using Services::Firebase::FirebaseAnalyticsService;
using testing::ElementsAre;
using testing::IsEmpty;

// Looked up at each call, so that it stays right after a Restart. Call it only once the boot has
// started, since the result is dereferenced without a check.
IFirebaseAnalyticsService& Firebase() {
    return *Ossoway::Service<IFirebaseAnalyticsService>();
}

IAdjustAnalyticsService& Adjust() {
    return *Ossoway::Service<IAdjustAnalyticsService>();
}

/// What the game sends while the back-ends are still starting.
void SendEarlyEvents() {
    // Three calls go to Firebase and two to Adjust, mixed, so that the order within each back-end
    // can be told. Four of the five are SendCustom, hence the 4 warnings counted after one round
    // and the 8 after two.
    Firebase().SendCustom("shop_visit", ValueMap{{"coins", 5}, {"flag", true}});
    Firebase().SendLevelStart("level1", std::nullopt);
    Adjust().SendCustom("level_start", std::nullopt);
    Firebase().SendCustom("level_complete", std::nullopt);
    Adjust().SendCustom("level_complete", std::nullopt);
}

/// A world whose analytics log all that they do.
struct AnalyticsWorld : ServicesWorld {
    explicit AnalyticsWorld(Setup setup = {})
        : ServicesWorld([setup](Registry& registry) {
              // The given setup runs before the config is touched, because it may define that very
              // config, as the event table test does.
              setup(registry);
              Ossoway::Config()->LogFlags = Fenwark::LogFlags::All;
          }) {}
};

// True once the start has come to an end, whether the back-ends are ready or have failed; a test
// that needs them ready has to ask Ready() as well. HasReported gives a predicate, which is called
// at once so that this function can itself be handed to RunUntil.
bool AnalyticsReported() {
    return HasReported(Ossoway::Instance())();
}

TEST(AnalyticsThroughTheBoot, WhatIsSentBeforeTheBackEndsAreReadyArrivesInOrderOnceTheyAre) {
    AnalyticsWorld world;
    world.GiveConsent();
    world.StartBoot();
    ASSERT_NE(Ossoway::Service<IFirebaseAnalyticsService>(), nullptr);
    ASSERT_NE(Ossoway::Service<IAdjustAnalyticsService>(), nullptr);
    SendEarlyEvents();
    EXPECT_THAT(world.FirebaseEvents(), IsEmpty());
    EXPECT_THAT(world.AdjustEvents(), IsEmpty());
    EXPECT_EQ(world.Count(LogKind::Warning, "SendCustom will be invoked after successful initialization"), 4);

    // Two waits, because the end of the boot does not imply that the analytics have reported.
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 30));
    ASSERT_TRUE(world.RunUntil(&AnalyticsReported, 15));
    EXPECT_TRUE(Firebase().Ready());
    EXPECT_TRUE(Adjust().Ready());
    EXPECT_TRUE(Ossoway::Instance().Ready());
    // Every back-end is counted, the one that always fails too.
    const std::vector<std::string> results = Messages(world, LogKind::Info, "OSSOWAY");
    EXPECT_EQ(world.Count(LogKind::Info, " initialization result: "), 5);
    EXPECT_THAT(results, testing::Contains(testing::StartsWith("Service 5 / 5: ")));
    EXPECT_THAT(results, testing::Contains(testing::HasSubstr(
                             R"("NullGameAnalyticsService" initialization result: FailedToInitialize)")));
    EXPECT_THAT(results, testing::Contains(testing::HasSubstr(
                             R"("NullGamingServicesAnalyticsService" initialization result: Initialized)")));
    // SendLevelStart arrives under Firebase's own constant, the custom events under their names.
    // Adjust receives the tokens that stand for level_start and level_complete instead of the
    // names.
    EXPECT_THAT(world.FirebaseEvents(), ElementsAre("shop_visit", Sdk::FirebaseEvents::kLevelStart, "level_complete"));
    EXPECT_THAT(world.AdjustEvents(), ElementsAre("82hbbp", "u1ha2w"));
    // A bool is no Firebase parameter: it is left out, and the rest goes.
    const ValueMap shopVisit = world.Calls("firebaseAnalytics", "LogEvent").front();
    EXPECT_EQ(ToText(shopVisit.At("parameters")), R"({"coins":5})");
    EXPECT_EQ(world.Count(LogKind::Error, "Parameter flag isn't int, float, long, double or string."), 1);

    // Once started, a call goes out within itself, each parameter as one of Firebase's three kinds.
    Firebase().SendCustom("shop_item_purchase", ValueMap{{"a", 5},
                                                         {"b", 2.5F},
                                                         {"c", "x"},
                                                         {"u", std::uint32_t{1U << 31U}},
                                                         {"l", std::uint64_t{1ULL << 63U}},
                                                         {"e", Value()}});
    EXPECT_EQ(world.FirebaseEvents().back(), "shop_item_purchase");
    // The number 1 << 31 is 2147483648, one more than an int holds, and the cast wraps it to
    // -2147483648; 1 << 63 wraps in the same way as a long. Both are still sent, each with a
    // warning, whereas e has no value and is left out with an error.
    EXPECT_EQ(ToText(world.Calls("firebaseAnalytics", "LogEvent").back().At("parameters")),
              R"({"a":5,"b":2.5,"c":"x","u":-2147483648,"l":-9223372036854775808})");
    EXPECT_EQ(world.Count(LogKind::Warning, "Parameter u is uint. Casted to int"), 1);
    EXPECT_EQ(world.Count(LogKind::Warning, "Parameter l is ulong. Casted to long"), 1);
    EXPECT_EQ(world.Count(LogKind::Error, "Parameter e isn't int, float, long, double or string."), 1);
}

TEST(AnalyticsThroughTheBoot, OfflineTheBackEndsWaitForTheNetworkAndThenSendWhatTheyHeld) {
    AnalyticsWorld world;
    world.SetOnline(false);
    world.GiveConsent();
    world.StartBoot();
    SendEarlyEvents();
    // The boot does not wait for the network: it ends while the analytics are still not ready and
    // the early events are held.
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 30));
    world.Run(5);
    EXPECT_FALSE(Ossoway::Instance().Ready());
    EXPECT_THAT(world.FirebaseEvents(), IsEmpty());

    world.SetOnline(true);
    ASSERT_TRUE(world.RunUntil([] { return Ossoway::Instance().Ready(); }, 20));
    // Set because the start succeeded only after the network came back, when the boot was already
    // over.
    EXPECT_TRUE(Ossoway::Instance().LateInitialized());
    // Ossoway being ready does not mean that each back-end is, so Firebase is waited for on its
    // own before its events are compared.
    ASSERT_TRUE(world.RunUntil([] { return Firebase().Ready(); }, 15));
    EXPECT_THAT(world.FirebaseEvents(), ElementsAre("shop_visit", Sdk::FirebaseEvents::kLevelStart, "level_complete"));
    EXPECT_THAT(world.AdjustEvents(), ElementsAre("82hbbp", "u1ha2w"));
    world.TakeLines(LogKind::Error);
}

TEST(AnalyticsThroughTheBoot, AFailedBackEndNeverSendsWhatItWasGivenBeforeOrAfter) {
    AnalyticsWorld world;
    world.OverrideSdk(R"({"firebase": {"fail": ["*"]}})");
    AdjustAnalyticsService::ServiceConfig()->androidAppToken.clear();
    world.GiveConsent();
    world.StartBoot();
    SendEarlyEvents();
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 30));
    // The analytics report even though both of these back-ends have failed, so waiting for the
    // report cannot hang on a failure.
    ASSERT_TRUE(world.RunUntil(&AnalyticsReported, 15));
    EXPECT_FALSE(Firebase().Ready());
    EXPECT_FALSE(Adjust().Ready());
    EXPECT_EQ(world.Count(LogKind::Error, "App Token is invalid."), 1);

    // A second round after the failure shows that late calls are treated as the early ones were:
    // they are not sent, even 20 seconds later.
    SendEarlyEvents();
    world.Run(20);
    EXPECT_THAT(world.FirebaseEvents(), IsEmpty());
    EXPECT_THAT(world.AdjustEvents(), IsEmpty());
    EXPECT_EQ(world.Count(LogKind::Warning, "SendCustom will be invoked after successful initialization"), 8);
    // The Info line would tell of a held call being sent after all, so there must be none.
    EXPECT_EQ(world.Count(LogKind::Info, "invoked after successful initialization"), 0);
    // Firebase's failure is the only exception; the missing token of Adjust is reported as an
    // ordinary error.
    EXPECT_THAT(world.TakeLines(LogKind::Exception),
                ElementsAre(testing::HasSubstr("The dependency check is set to fail")));
}

TEST(AnalyticsThroughTheBoot, AnOptionalUpdateLetsTheBootGoOnAtTheSkipAndLosesNoEventsHowLongItWaits) {
    ServicesWorld world;
    Slot<AppInfo>().version = "1.4.2";
    // The installed 1.4.2 is below 1.4.3, and forceUpdate is not set, so the window offers a way
    // past it.
    Gatewick::Config()->minimumVersion = "1.4.3";
    world.GiveConsent();
    world.StartBoot();
    ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(ServicesWorld::Object("Skip Update Button")); }, 10));
    // Both update buttons exist in the window; which one is active tells an optional update from a
    // forced one.
    EXPECT_TRUE(world.Object("Soft Update Button")->IsActive());
    EXPECT_FALSE(world.Object("Update Button")->IsActive());
    SendEarlyEvents();

    // Long enough for the shared start-up window to close.
    world.Run(30);
    EXPECT_FALSE(world.HasBooted());
    // Going to the store does not answer the question: the window stays and the boot still waits
    // for the skip.
    world.Tap("Soft Update Button");
    EXPECT_THAT(Slot<AddressOpener>().Opened(), ElementsAre(Gatewick::Config()->playStoreLink));
    EXPECT_TRUE(world.Object("Skip Update Button"));

    world.Tap("Skip Update Button");
    // The skip was all that the boot still waited for, so 2 seconds are enough.
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 2));
    EXPECT_FALSE(world.Object("Skip Update Button"));
    ASSERT_TRUE(world.RunUntil(&AnalyticsReported, 15));
    EXPECT_TRUE(Firebase().Ready());
    EXPECT_TRUE(Services::Admost::AdmostAnalyticsService::Instance().Ready());
    // The early events were sent while the window was open, more than 30 seconds before this, and
    // still arrive complete and in order.
    EXPECT_THAT(world.FirebaseEvents(), ElementsAre("shop_visit", Sdk::FirebaseEvents::kLevelStart, "level_complete"));
    EXPECT_THAT(world.AdjustEvents(), ElementsAre("82hbbp", "u1ha2w"));
}

TEST(AnalyticsThroughTheBoot, AForcedUpdateHoldsTheBootForEver) {
    ServicesWorld world;
    Slot<AppInfo>().version = "1.2";
    // A missing third part counts as lower than a 0 there, so 1.2 is below 1.2.0 and the update is
    // due.
    Gatewick::Config()->minimumVersion = "1.2.0";
    Gatewick::Config()->forceUpdate = true;
    world.GiveConsent();
    world.StartBoot();
    ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(ServicesWorld::Object("Update Button")); }, 10));
    EXPECT_FALSE(world.Object("Soft Update Button")->IsActive());
    EXPECT_FALSE(world.Object("Skip Update Button")->IsActive());
    world.Tap("Update Button");
    // The button works again and again, as the player may come back from the store without having
    // updated; each tap opens the address once more.
    world.Tap("Update Button");
    EXPECT_EQ(Slot<AddressOpener>().Opened().size(), 2U);
    // No amount of waiting releases a forced update: two minutes later the window is still there
    // and the analytics have not reported.
    world.Run(120);
    EXPECT_FALSE(world.HasBooted());
    EXPECT_TRUE(world.Object("Update Button"));
    EXPECT_FALSE(AnalyticsReported());
}

TEST(AnalyticsThroughTheBoot, DisabledUpdateAndRatingModulesFailTheirStartButHoldNothingUp) {
    ServicesWorld world;
    Slot<AppInfo>().version = "1.0";
    // The minimum of 2.0 is above the installed 1.0 and would open the update window, so its
    // absence below is due to the disabled module alone.
    world.OverrideSdk(R"({"remote": {"gatewickEnabled": false, "verdaneEnabled": false, "minimumVersion": "2.0"}})");
    ASSERT_TRUE(world.Boot());
    EXPECT_FALSE(Gatewick::Instance().Ready());
    EXPECT_FALSE(world.Object("Skip Update Button"));
    EXPECT_FALSE(QuorvaneGames::VerdaneModule::Verdane::Instance().Ready());
    QuorvaneGames::VerdaneModule::Verdane::Config()->UseBiasedRequestAndroid = false;
    int dismissed = 0;
    // A module that failed its start must still answer a request, or a caller waiting for the
    // callback would be stuck. Here the window opens, and closing it runs the callback exactly
    // once.
    QuorvaneGames::VerdaneModule::Verdane::RequestJudgement([&dismissed] { ++dismissed; });
    ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(ServicesWorld::Object("Review Close Button")); }, 2));
    world.Tap("Review Close Button");
    EXPECT_EQ(dismissed, 1);
    world.TakeLines(LogKind::Error);
}

TEST(AnalyticsThroughTheBoot, NoUpdateIsAskedForUnlessTheMinimumIsAHigherVersion) {
    // An equal or lower minimum asks for nothing. The other four pairs cannot be compared, as one
    // side is no version: an empty text, a word, or a lone "2", which does not count as one
    // although 2 is more than 1.4.2.
    for (const auto& [installed, minimum] : {std::pair{"1.4.2", "1.4.2"},
                                             {"1.4.2", "1.4.1"},
                                             {"1.4.2", ""},
                                             {"1.4.2", "2"},
                                             {"1.4.2", "two"},
                                             {"beta", "1.5"}}) {
        SCOPED_TRACE(std::string(installed) + " " + minimum);
        // Each pair needs a world of its own, because the versions are compared during the boot.
        ServicesWorld world;
        Slot<AppInfo>().version = installed;
        Gatewick::Config()->minimumVersion = minimum;
        ASSERT_TRUE(world.Boot());
        // A text that is no version does not fail the module; it starts and simply asks for
        // nothing.
        EXPECT_TRUE(Gatewick::Instance().Ready());
        EXPECT_FALSE(world.Object("Skip Update Button"));
    }
}

TEST(Adjust, TheAttributionIdIsStoredByTheFirstLaunchThatFindsOneAndKept) {
    constexpr const char* kAttributed = "0d3f6b1e9c2a47588e5d7a41b6c09f12";
    // Gives the text from "AppToken: " to the end of that row, taken from the first Info message
    // that has it. Without a newline the count is larger than what is left, and substr stops at
    // the end of the text.
    const auto userIdLine = [](const World& world) {
        for (const std::string& line : world.Lines(LogKind::Info)) {
            const std::size_t start = line.find("AppToken: ");
            if (start != std::string::npos) return line.substr(start, line.find('\n') - start);
        }
        return std::string("(none)");
    };
    AnalyticsWorld world;
    AdjustAnalyticsService::ServiceConfig()->deeplink = true;
    world.OverrideSdk(R"({"adjust": {"deferredDeeplink": "grimvale://armory"}})");
    world.GiveConsent();
    world.StartBoot();
    // The SDK reports from a thread of its own; the game hears it on its main thread.
    auto heardOn = std::make_shared<std::thread::id>();
    // Set before the boot goes on, so that it is in place when the attribution arrives. The
    // callback shares ownership of heardOn and can write to it however late it runs; the id starts
    // as that of no thread, so a callback that is not called fails the comparison too.
    Adjust().SetAttributionChangeCallback(
        [heardOn](const Services::Adjust::IAttributionInfo&) { *heardOn = std::this_thread::get_id(); });
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 30));
    ASSERT_TRUE(world.RunUntil(&AnalyticsReported, 15));
    // A first launch has no id at the start; the install is attributed a little later.
    EXPECT_EQ(userIdLine(world), "AppToken: ***; UserID: ");
    ASSERT_TRUE(world.RunUntil([] { return !Adjust().GetAttribution().adid.empty(); }, 2));
    EXPECT_EQ(Adjust().GetAttribution().adid, kAttributed);
    EXPECT_EQ(*heardOn, std::this_thread::get_id());
    world.Run(1);
    const auto deeplinks = world.Calls("adjust", "TrackEvent");
    // The test has sent no event to Adjust yet, so the one call is the deferred deep link from the
    // override, reported as an event with the link as its parameter.
    ASSERT_EQ(deeplinks.size(), 1U);
    EXPECT_EQ(deeplinks[0].At("token"), Value("r00xj9"));
    EXPECT_EQ(ToText(deeplinks[0].At("parameters")), R"({"deeplink":"grimvale://armory"})");
    Adjust().SendCustom("shop_visit", ValueMap{{"a", 1}, {"b", Value()}});
    // Adjust takes its parameters as text: 1 becomes "1", and a missing value is kept as an empty
    // text, where Firebase would leave the parameter out.
    EXPECT_EQ(ToText(world.Calls("adjust", "TrackEvent").back().At("parameters")), R"({"a":"1","b":""})");

    world.Restart();
    ASSERT_TRUE(world.Boot());
    ASSERT_TRUE(world.RunUntil(&AnalyticsReported, 15));
    // This launch knows the id from the start, where the first one logged an empty UserID.
    EXPECT_EQ(userIdLine(world), std::string("AppToken: ***; UserID: ") + kAttributed);

    // Even once the SDK has lost it, the stored id stands.
    world.Restart();
    // The SDK's own record is emptied and it is given a different id to offer. As kAttributed is
    // still logged, it must come from what the service stored itself.
    Slot<Preferences>().SetString("AdjustStandIn.adid", "");
    world.OverrideSdk(R"({"adjust": {"adid": "another"}})");
    ASSERT_TRUE(world.Boot());
    ASSERT_TRUE(world.RunUntil(&AnalyticsReported, 15));
    EXPECT_EQ(userIdLine(world), std::string("AppToken: ***; UserID: ") + kAttributed);
    EXPECT_EQ(AdjustAnalyticsService::Instance().AdjustID(), kAttributed);
    // The app token may not show in the log at any of these levels; the messages have *** in its
    // place.
    for (const LogKind kind : {LogKind::Info, LogKind::Warning, LogKind::Error})
        EXPECT_EQ(world.Count(kind, AdjustAnalyticsService::ServiceConfig()->androidAppToken), 0);
}

TEST(EventNames, TheTableGivesEachBackEndItsTokenAndAMissingNameStandsForItself) {
    AnalyticsWorld world([](Registry&) {
        // The second entry is written as older tables were.
        World::Define("Config/OssowayConfig", R"({"events": {
            "level_start": {"token": "fb_level_start", "_adjustToken": "abc123", "_overrideAdjustTokenForIOS": true,
                            "_adjustTokenIOS": "ios999", "isConversionEvent": false, "conversionValue": 7},
            "shop_visit": {"token": "shop_visit", "adjustToken": "old456", "isConversionEvent": true,
                           "conversionValue": 3},
            "blank": {"token": ""}}})");
    });
    world.Launch();
    struct Case {
        const char* name;
        const char* firebase;
        const char* adjust;
        int warnings;
    };
    // The iOS token of level_start is not used here, although its override flag is set, and
    // shop_visit shows that adjustToken without the underscore is read too. A listed but empty
    // token is given as it is. Names are matched by case, so Level_Start is missing and stands for
    // itself, with one warning from each of the two lookups. An empty name gives an empty token
    // and no warning.
    for (const Case& the : {
             Case{"level_start", "fb_level_start", "abc123", 0},
             Case{"shop_visit", "shop_visit", "old456", 0},
             Case{"blank", "", "", 0},
             Case{"Level_Start", "Level_Start", "Level_Start", 2},
             Case{"", "", "", 0},
         }) {
        SCOPED_TRACE(the.name);
        // Clears what earlier cases logged, so that the count below belongs to this case alone.
        world.TakeLines(LogKind::Warning);
        EXPECT_EQ(OssowayUtility::GetToken<IFirebaseAnalyticsService>(the.name), the.firebase);
        EXPECT_EQ(OssowayUtility::GetToken<IAdjustAnalyticsService>(the.name), the.adjust);
        EXPECT_EQ(world.Count(LogKind::Warning, " not found in Ossoway.Config.events. Returning "), the.warnings);
    }
    int value = -1;
    // The result tells whether the event is a conversion, not whether it was found: level_start
    // gives false and still writes its 7.
    EXPECT_FALSE(OssowayUtility::TryGetConversionValue("level_start", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(OssowayUtility::TryGetConversionValue("shop_visit", value));
    EXPECT_EQ(value, 3);
    // An event that is not in the table resets the value to 0 and does not leave the 3 from
    // before.
    EXPECT_FALSE(OssowayUtility::TryGetConversionValue("", value));
    EXPECT_EQ(value, 0);
}

TEST(EventNames, TheNumberFormattersPadWithZerosOrGivePlainDigitsWithOneWarning) {
    struct Case {
        const char* formatter;
        std::int64_t level;
        const char* name;
        bool warns;
    };
    AnalyticsWorld world;
    world.Launch();
    // D3, d3 and 000 fill up to three digits, so 7 becomes 007, but they do not shorten 1234. An
    // empty formatter gives plain digits and keeps the minus. The last three are not supported:
    // the digits come out plain, so X leaves 255 in decimal.
    for (const Case& the : {
             Case{"", 12, "level12_start", false},
             Case{"", -12, "level-12_start", false},
             Case{"D3", 7, "level007_start", false},
             Case{"d3", 1234, "level1234_start", false},
             Case{"000", 7, "level007_start", false},
             Case{"N2", 1234, "level1234_start", true},
             Case{"#,##0", 1234, "level1234_start", true},
             Case{"X", 255, "level255_start", true},
         }) {
        SCOPED_TRACE(the.formatter);
        world.TakeLines(LogKind::Warning);
        Ossoway::Config()->DefaultLevelEventFormatter = the.formatter;
        EXPECT_EQ(OssowayUtility::GetLevelEventName(the.level, "start"), the.name);
        // Asked twice on purpose: the name must be the same, and an unsupported formatter may warn
        // only the first time.
        EXPECT_EQ(OssowayUtility::GetLevelEventName(the.level, "start"), the.name);
        EXPECT_EQ(world.Count(LogKind::Warning, "is not supported"), the.warns ? 1 : 0);
    }
    Ossoway::Config()->DefaultLevelEventFormatter = "";
    // The largest unsigned number does not fit a signed 64-bit integer, and the smallest signed
    // one has no positive counterpart, so both would come out wrong if the formatting converted or
    // negated them carelessly.
    EXPECT_EQ(OssowayUtility::GetLevelEventName(std::numeric_limits<std::uint64_t>::max(), "up"),
              "level18446744073709551615_up");
    EXPECT_EQ(OssowayUtility::GetLevelEventName(std::numeric_limits<std::int64_t>::min(), "fail"),
              "level-9223372036854775808_fail");
    // The tag replaces the word "level" in front of the number.
    Ossoway::Config()->DefaultLevelEventTag = "stage";
    EXPECT_EQ(OssowayUtility::GetLevelEventName(3U, "complete"), "stage3_complete");
}

}  // namespace
