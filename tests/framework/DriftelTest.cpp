#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "framework/remote/Driftel.h"
#include "framework/store/Vaultra.h"
#include "tests/framework/Probes.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuorvaneGames::DriftelModule;
using testing::ElementsAre;
using testing::IsEmpty;

// These strings pick the provider of a key and also serve as test names, for which GoogleTest
// needs plain identifier characters.
constexpr const char* kFirebase = "FirebaseRemoteConfigService";
constexpr const char* kAdmost = "AdmostRemoteConfigService";

// One byte wide, so a plain narrowing of 4294967297 (2^32 + 1) would give 1, which is Hard. The
// test of values that do not fit uses that number to show that the range is checked first.
enum class Mode : std::uint8_t { Easy, Hard };

// Each field has the same name as its key, which Prepare depends on. The built-in values differ
// from the remote ones, so that an applied value can be told from a field left alone.
struct Tuning : Asset {
    static void Describe(Fields<Tuning>& fields) {
        constexpr auto kJson = RemoteSettingAttribute::Parser::JSON;
        fields.Add("flag", &Tuning::flag).With(RemoteSettingAttribute{"flag"});
        fields.Add("count", &Tuning::count).With(RemoteSettingAttribute{"count"});
        fields.Add("big", &Tuning::big).With(RemoteSettingAttribute{"big"});
        fields.Add("speed", &Tuning::speed).With(RemoteSettingAttribute{"speed"});
        fields.Add("ratio", &Tuning::ratio).With(RemoteSettingAttribute{"ratio"});
        fields.Add("mode", &Tuning::mode).With(RemoteSettingAttribute{"mode"});
        fields.Add("waves", &Tuning::waves).With(RemoteSettingAttribute{"waves", false, kJson});
        fields.Add("token", &Tuning::token).With(RemoteSettingAttribute{"token"}).Secret();
        fields.Add("pins", &Tuning::pins).With(RemoteSettingAttribute{"pins", false, kJson}).Secret();
    }

    bool flag = false;
    int count = 1;
    std::int64_t big = 2;
    float speed = 0.1F;
    double ratio = 0.25;
    Mode mode = Mode::Easy;
    std::vector<int> waves{1, 2};
    // Shares the word "hush" with the secrets that NoLogAndNoJournalShowsASecret sends, so that
    // one search finds a leak of any of them.
    std::string token = "built-hush";
    std::vector<int> pins;
};

// The keys count and big belong to Tuning as well, and the third is blank. The values 10 and 20
// differ from Tuning's 1 and 2, which shows whose value a shared key ends up with.
struct SharedKeys : Asset {
    static void Describe(Fields<SharedKeys>& fields) {
        fields.Add("first", &SharedKeys::first).With(RemoteSettingAttribute{"count"});
        fields.Add("second", &SharedKeys::second).With(RemoteSettingAttribute{"big", true});
        fields.Add("blank", &SharedKeys::blank).With(RemoteSettingAttribute{" "});
    }

    int first = 10;
    std::int64_t second = 20;
    int blank = 30;
};

/// Log levels that a remote value sets, as the game's and the ads' settings have.
struct Verbosity : Asset {
    static void Describe(Fields<Verbosity>& fields) {
        fields.Add("levels", &Verbosity::levels).With(RemoteSettingAttribute{"levels"});
    }

    Fenwark::LogFlags levels = Fenwark::LogFlags::Error;
};

struct DriftelTest : testing::TestWithParam<const char*> {
    /// A new launch, up to the boot, with these remote values.
    Tuning& Prepare(const std::string& remote) {
        // The restart comes first, since an override holds for the current runtime. The
        // Preferences outlast it, and with them Driftel's cache.
        world.Restart();
        world.OverrideSdk(R"({"remote": )" + remote + "}");
        const Ref<Tuning> tuning = Slot<AssetLibrary>().Make<Tuning>();
        Driftel::Config()->LogFlags = Fenwark::LogFlags::All;
        Driftel::RegisterConfig(tuning);
        // Gives each key to the provider under test. A test that registers an asset with further
        // keys must do the same for those.
        for (const Field& field : DescriptionOf<Tuning>().fields) {
            RemoteProviderUtilities::UpdateRemoteVariable(field.name, GetParam());
        }
        return *tuning;
    }

    // Runs again in each new runtime, so the types are still known after a restart.
    FrameworkWorld world{[](Registry& registry) {
        registry.Add<Tuning>("Tuning");
        registry.Add<SharedKeys>("SharedKeys");
        registry.Add<Verbosity>("Verbosity");
    }};
};

INSTANTIATE_TEST_SUITE_P(, DriftelTest, testing::Values(kFirebase, kAdmost), [](const auto& it) { return it.param; });

// The first launch converts as well as fetches: the text "7" becomes the int 7, and the whole
// number 2 the double 2.0. No value is sent for pins, which keeps its empty list.
TEST_P(DriftelTest, WritesEveryKindAndCachesItForALaunchWhoseProviderFails) {
    const Tuning& fetched = Prepare(R"({"flag": true, "count": "7", "big": 9000000000, "speed": 1.5, "ratio": 2,
                                        "mode": 1, "waves": [3, 4, 5], "token": "new"})");
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(ToValue(fetched), Value(ValueMap{{"flag", true},
                                               {"count", 7},
                                               {"big", std::int64_t{9000000000}},
                                               {"speed", 1.5F},
                                               {"ratio", 2.0},
                                               {"mode", 1},
                                               {"waves", ValueList{{3, 4, 5}}},
                                               {"token", "new"},
                                               {"pins", ValueList{}}}));
    Value expected = ToValue(fetched);
    // Firebase's enumerations are cached as 64-bit integers, which a launch does not apply.
    if (GetParam() == kFirebase) expected.As<ValueMap>().Set("mode", 0);

    // The 8 must not turn up: with both SDKs made to fail, count has to come out as the 7 cached
    // by the first launch.
    const Tuning& cached = Prepare(R"({"count": 8})");
    world.OverrideSdk(R"({"firebase": {"dependencyStatus": "Missing"}, "admost": {"fail": ["*"]}})");
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(ToValue(cached), expected);
}

// The values miss by kind, by range or by broken JSON. 2147483648 is one above the largest int,
// 9223372036854775808 one above the largest 64-bit integer, and 1e39 is beyond a float's 3.4e38.
// In [7, "eight"] the first element would fit, yet waves must stay {1, 2} and not become {7}.
TEST_P(DriftelTest, AValueThatDoesNotFitLeavesItsWholeField) {
    for (const char* remote : {R"({"flag": "perhaps"})", R"({"count": 2147483648})", R"({"count": 1.5})",
                               R"({"big": 9223372036854775808})", R"({"speed": 1e39})", R"({"ratio": "fast"})",
                               R"({"mode": 4294967297})", R"({"waves": [7, "eight"]})", R"({"waves": "[7,"})"}) {
        SCOPED_TRACE(remote);
        const Tuning& tuning = Prepare(remote);
        const Value built = ToValue(tuning);
        ASSERT_TRUE(world.Boot());
        EXPECT_EQ(ToValue(tuning), built);
        EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), 1U);
        // The bool compares as 1 or 0: both waves cases log this line once, the others not at all.
        EXPECT_EQ(world.Count(LogKind::Error, "Couldn't parse waves: [7,"),
                  std::string_view(remote).starts_with("{\"waves"));
        // Otherwise the next value would start with what this launch has cached.
        Slot<Preferences>().DeleteKey("Driftel");
    }
}

TEST_P(DriftelTest, ABadCachedValueIsLoggedAndLeavesItsField) {
    // With no remote values, what the fields hold after the boot comes from the planted cache or
    // from their built-in values.
    const Tuning& tuning = Prepare("{}");
    // A number of another width counts as wrong even where it would fit.
    Driftel::Instance().Cache().storedValues = {{"count", std::int64_t{7}}, {"big", 8},       {"speed", 1.5},
                                                {"ratio", "fast"},          {"waves", "[7,"}, {"pins", ""},
                                                {"token", nullptr}};
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(tuning.count, 1);
    EXPECT_EQ(tuning.big, 2);
    EXPECT_EQ(tuning.speed, 0.1F);
    EXPECT_EQ(tuning.ratio, 0.25);
    EXPECT_THAT(tuning.waves, ElementsAre(1, 2));
    EXPECT_EQ(tuning.token, "");
    EXPECT_THAT(Messages(world, LogKind::Error, "DRIFTEL"),
                ElementsAre("Re-adding count to cache", "Re-adding big to cache", "Re-adding speed to cache",
                            "Re-adding ratio to cache", "Couldn't parse waves : [7,"));
    // One for each refused entry: count, big, speed, ratio and waves. The null for token is no
    // error.
    EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), 5U);
    // Each in the field's own kind.
    const auto& cache = Driftel::Instance().Cache();
    // The refused 7, 8 and 1.5 have given way to the built-in 1, 2 and 0.1F.
    EXPECT_EQ(cache.storedValues.At("count"), Value(1));
    EXPECT_EQ(cache.storedValues.At("big"), Value(std::int64_t{2}));
    EXPECT_EQ(cache.storedValues.At("speed"), Value(0.1F));
}

// Follows count through three launches. The first caches 2. The second boots offline with the
// built-in 1, takes the cached 2 once Driftel is ready, and stores the fetched 3 without applying
// it. The third is sent nothing and starts with that 3.
TEST_P(DriftelTest, ALateStartAppliesTheCacheAndKeepsWhatItFetchesForTheNextLaunch) {
    Prepare(R"({"count": 2})");
    ASSERT_TRUE(world.Boot());

    const Tuning& late = Prepare(R"({"count": 3})");
    // Set after Prepare, whose restart begins a new runtime, and before the boot, so that the game
    // scene comes in ahead of Driftel's values.
    world.SetOnline(false);
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(late.count, 1);
    world.SetOnline(true);
    ASSERT_TRUE(world.RunUntil([] { return Driftel::Instance().Ready(); }));
    EXPECT_EQ(late.count, 2);

    const Tuning& next = Prepare("{}");
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(next.count, 3);
}

TEST_P(DriftelTest, SharedBlankAndUnprovidedKeys) {
    const Tuning& tuning = Prepare(R"({"flag": true})");
    // The asset's name matters: a blank key is replaced by one made of the asset's name and the
    // field's, here Shared_blank.
    const Ref<SharedKeys> shared = Slot<AssetLibrary>().Make<SharedKeys>("Config/Shared");
    Driftel::RegisterConfig(shared);
    Driftel::RegisterConfig(shared);
    // Replaces the provider that Prepare gave to flag with an unknown one, so the remote true must
    // not arrive.
    RemoteProviderUtilities::UpdateRemoteVariable("flag", "Nobody");
    ASSERT_TRUE(world.Boot());

    // The first field of a key fills its cache entry, from which the later ones then start.
    EXPECT_EQ(shared->first, 1);
    EXPECT_EQ(shared->second, 2);
    EXPECT_EQ(Driftel::Instance().DefaultRemoteVariables().At("Shared_blank"), Value(30));
    EXPECT_FALSE(tuning.flag);
    EXPECT_EQ(world.Count(LogKind::Warning, "SharedKeys is already registered."), 1);
    EXPECT_THAT(Messages(world, LogKind::Error, "DRIFTEL"),
                ElementsAre("Remote setting field \"flag\" has an invalid provider! (provider: Nobody)",
                            "Remote setting field \" \" doesn't have a provider"));
}

TEST_P(DriftelTest, NoLogAndNoJournalShowsASecret) {
    // The text inside pins, a list of ints, makes that value unreadable, so the error path has a
    // secret to hide too.
    const Tuning& tuning = Prepare(R"({"token": "remote-hush", "pins": [1, "broken-hush"], "count": 77})");
    world.OverrideSdk(R"({"adjust": {"adId": "test-device"}})");
    ASSERT_TRUE(world.Boot());
    world.Run(5);
    // The options are read anew for each name, so that any which ExpandOptions brings in can be
    // found.
    for (const char* button : {"ExpandOptions", "Log Default Variables", "Log Cached Variables"}) {
        for (const Fenwark::DebugOption& option : Fenwark::DebugPanel::Instance().Options()) {
            if (option.name == button) option.action();
        }
    }

    EXPECT_EQ(tuning.token, "remote-hush");
    // This is the control: an ordinary value does appear, so the missing secrets are not due to
    // nothing having been logged.
    EXPECT_EQ(world.Count(LogKind::Info, "count = 77"), 1);
    EXPECT_EQ(world.Count(LogKind::Info, "token = ***"), 2);
    for (const LogKind kind : {LogKind::Info, LogKind::Warning, LogKind::Error, LogKind::Exception}) {
        EXPECT_EQ(world.Count(kind, "hush"), 0);
    }
    EXPECT_THAT(Files().Read(world.DataFolder() / "sdk-journal.jsonl", kAnyFileSize).value(),
                testing::Not(testing::HasSubstr("hush")));
    EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), 1U);
}

TEST_P(DriftelTest, LogFlagsFetchedOrCachedAreAny32BitNumberAndWriteTheLevelsOfItsBits) {
    // -1 has every bit on; 256 none of the four levels; 271 all four, and one that no level uses.
    for (const auto& [number, levelsOn] : {std::pair{-1, 4}, {256, 0}, {271, 4}}) {
        for (const bool cached : {false, true}) {
            SCOPED_TRACE(testing::Message() << number << (cached ? " cached" : " fetched"));
            Prepare(cached ? "{}" : R"({"levels": )" + std::to_string(number) + "}");
            const Ref<Verbosity> verbosity = Slot<AssetLibrary>().Make<Verbosity>();
            Driftel::RegisterConfig(verbosity);
            // Prepare has covered Tuning's keys alone.
            RemoteProviderUtilities::UpdateRemoteVariable("levels", GetParam());
            if (cached) {
                // Planted as a 32-bit int, since a 64-bit one would not be applied. The failing
                // SDKs leave the cache as the only source.
                Driftel::Instance().Cache().storedValues = {{"levels", number}};
                world.OverrideSdk(R"({"firebase": {"dependencyStatus": "Missing"}, "admost": {"fail": ["*"]}})");
            }
            ASSERT_TRUE(world.Boot());
            // Compares the whole number, because bits that belong to no level must survive as
            // well.
            EXPECT_EQ(static_cast<int>(verbosity->levels), number);

            QuorvaneGames::Utilities::Logger logger;
            logger.Prefix = "Probe";
            logger.FlagsGetter = [verbosity] { return verbosity->levels; };
            logger.Debug("line");
            logger.Info("line");
            logger.Warning("line");
            logger.Error("line");
            int written = 0;
            // Debug and Info lines share the Info log, so three logs account for all four levels.
            for (const LogKind kind : {LogKind::Info, LogKind::Warning, LogKind::Error})
                written += world.Count(kind, "[PROBE] line");
            EXPECT_EQ(written, levelsOn);
            EXPECT_THAT(world.TakeLines(LogKind::Exception), IsEmpty());
            Slot<Preferences>().DeleteKey("Driftel");
        }
    }
}

TEST_P(DriftelTest, ARefusedValueIsQuotedShort) {
    // An opening bracket and 200,000 digits make 200,001 bytes of unfinished JSON. The error must
    // state that size while quoting just a part.
    const std::string huge = "[" + std::string(200'000, '7');
    Prepare(Engine::ToJson(ValueMap{{"waves", huge}}));
    ASSERT_TRUE(world.Boot());
    const std::vector<std::string> errors = world.TakeLines(LogKind::Error);
    const auto refusal = std::ranges::find_if(
        errors, [](const std::string& line) { return line.find("Couldn't parse waves") != std::string::npos; });
    ASSERT_NE(refusal, errors.end());
    EXPECT_LT(refusal->size(), 400U);
    EXPECT_THAT(*refusal, testing::HasSubstr("(200001 bytes in all)"));
    for (const std::string& line : world.TakeLines(LogKind::Exception)) EXPECT_LT(line.size(), 1000U);
}

TEST(FirebaseProvider, AFailedOrTardyStepSkipsTheActivation) {
    // The first pair is spelled out so that the braced ones after it get their type. Fetch is
    // expected once in each case, even where SetDefaults has failed or the start has timed out;
    // what must not follow is Activate.
    for (const auto& [sdk, error] : {
             std::pair{R"({"firebaseRemoteConfig": {"fail": ["SetDefaults"]}})", "Error occured while SetDefaults"},
             {R"({"firebaseRemoteConfig": {"fail": ["Fetch"]}})", "Error occured while Fetch"},
             {R"({"firebase": {"delay": 11}})", "Timeout"},
         }) {
        SCOPED_TRACE(sdk);
        FrameworkWorld world;
        world.OverrideSdk(sdk);
        ASSERT_TRUE(world.Boot());
        // Goes on after the boot, so that an activation by a step that ends late would still be
        // seen.
        world.Run(15);
        EXPECT_THAT(Messages(world, LogKind::Error, "FIREBASEREMOTECONFIGSERVICE"), ElementsAre(error));
        EXPECT_EQ(world.Calls("firebaseRemoteConfig", "Fetch").size(), 1U);
        EXPECT_THAT(world.Calls("firebaseRemoteConfig", "Activate"), IsEmpty());
        world.TakeLines(LogKind::Exception);
    }
}

}  // namespace
