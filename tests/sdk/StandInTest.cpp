#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "sdk/SdkRegistration.h"
#include "sdk/notifications/NotificationSchedule.h"
#include "sdk/standin/Settings.h"
#include "sdk/standin/StandIn.h"
#include "tests/support/World.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::World;

struct Vendor : Sdk::StandIn {
    Vendor() : StandIn("vendor") {}
    using StandIn::Masked, StandIn::Record, StandIn::Task;
};

TEST(StandIn, AnswersLateFromAnotherThreadAsItsSettingsSay) {
    World world(&Sdk::RegisterSdk);
    world.Launch();
    // The section has to be declared before the override names it: settings refuse a section that
    // nobody expects.
    Slot<Sdk::Settings>().Expect<Sdk::StandInKeys>("vendor");
    Slot<Sdk::Settings>().Override(
        R"({"vendor": {"delay": 1, "delays": {"Slow": 3}, "fail": ["Bad"], "silent": ["Mute"]}})");
    const Vendor vendor;
    // Starts as this thread's id, so the later inequality also fails if the answer's callback has
    // not run.
    std::thread::id answeredOn = std::this_thread::get_id();
    const Pending<> good = vendor.Task("Good", [&] { answeredOn = std::this_thread::get_id(); });
    const Pending<> slow = vendor.Task("Slow");
    const Pending<> bad = vendor.Task("Bad");
    const Pending<> mute = vendor.Task("Mute");

    // Good has the common delay of 1 second, so it is pending at 0.9 and answered by 1.1. Slow has
    // its own delay of 3 and is still pending then.
    world.Run(0.9);
    EXPECT_FALSE(good.IsDone());
    world.Run(0.2);
    EXPECT_NO_THROW(good.Get());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_THROW(bad.Get(), Sdk::SdkError);
    EXPECT_FALSE(slow.IsDone());
    // By 61.1 seconds Slow is long past its 3, while Mute, listed as silent, has still given no
    // answer.
    world.Run(60);
    EXPECT_TRUE(slow.IsDone());
    EXPECT_FALSE(mute.IsDone());
}

TEST(StandIn, TheDataFolderOverridesTheShippedSettingsKeyByKey) {
    World world(&Sdk::RegisterSdk);
    Files().Write(world.DataFolder() / "sdk.json", R"({"firebase": {"delay": 9}, "remote": {"key": 1}})");
    world.Launch();
    EXPECT_EQ(Slot<Sdk::Settings>().Get("firebase", "delay"), Value(9));
    // The file's firebase section names only the delay, so the shipped status beside it stays:
    // sections are merged, not replaced.
    EXPECT_EQ(Slot<Sdk::Settings>().Get("firebase", "dependencyStatus"), Value("Available"));
    EXPECT_EQ(Slot<Sdk::Settings>().Get("remote", "key"), Value(1));

    // The first text is no JSON, the other two are JSON but no object. Each time the whole file is
    // dropped with a single error, and the remote key of the earlier file is gone too.
    for (const char* broken : {"{", "[]", "null"}) {
        Files().Write(world.DataFolder() / "sdk.json", broken);
        world.Restart();
        world.Launch();
        EXPECT_THAT(world.Lines(LogKind::Error), ElementsAre(HasSubstr("sdk.json is ignored"))) << broken;
        EXPECT_TRUE(Slot<Sdk::Settings>().Get("remote", "key").IsNone()) << broken;
    }
}

TEST(StandIn, LeavesOutEachKeyThatDoesNotFitWithOneLineAndAppliesTheRest) {
    World world(&Sdk::RegisterSdk);
    Files().Write(world.DataFolder() / "sdk.json", R"({
        "firebase": {"delay": "soon", "dependencyStatus": "Gone", "colour": 1, "fail": ["Fetch", 3, 4]},
        "adjust": {"adId": "mine"},
        "applovin": 3,
        "vendor": {"delay": 1},
        "admost": {"delay": 1e9, "delays": {"StartWithConfig": -1}},
        "adUnits": {"banner": {"revenue": "lots", "loadDelay": 2}, "mrec": {"noFill": 1}},
        "remote": {"anything": [1, {"goes": true}]}
    })");
    world.Launch();

    const auto lines = world.Lines(LogKind::Error);
    // Ten places do not fit, among them a wrong type, a value outside the accepted ones, an
    // unknown key, a section that is no object, an undeclared section and numbers out of range.
    // The leading colon matches a line about the section itself.
    const char* const places[] = {"firebase.delay",  "firebase.dependencyStatus",
                                  "firebase.colour", "firebase.fail",
                                  ": applovin",      ": vendor",
                                  "admost.delay",    "admost.delays",
                                  "adUnits.banner",  "adUnits.mrec"};
    // With each place found below, the equal count proves one line per place: firebase.fail gives
    // one although both 3 and 4 in it are wrong.
    EXPECT_EQ(lines.size(), std::size(places)) << testing::PrintToString(lines);
    for (const char* place : places) EXPECT_THAT(lines, Contains(HasSubstr(place)));
    EXPECT_THAT(lines, Each(AllOf(HasSubstr("sdk.json"), HasSubstr("it is ignored"))));

    auto& settings = Slot<Sdk::Settings>();
    EXPECT_EQ(settings.Get("firebase", "delay"), Value(0.1)) << "the shipped value is lost";
    EXPECT_EQ(settings.Get("firebase", "dependencyStatus"), Value("Available"));
    EXPECT_EQ(settings.Get("applovin", "countryCode"), Value("US"));
    EXPECT_EQ(settings.Get("adjust", "adId"), Value("mine"));
    EXPECT_EQ(settings.Get("remote", "anything"), ParseJson(R"([1, {"goes": true}])"));
    // The key that fits in banner is applied without its neighbour, while mrec, whose only key was
    // refused, keeps its shipped revenue.
    EXPECT_EQ(ToJson(settings.Get("adUnits", "banner")), R"({"loadDelay":2})");
    EXPECT_EQ(ToJson(settings.Get("adUnits", "mrec")), R"({"revenue":0.001})");

    // A test's own override is as strict, and fails loudly.
    EXPECT_THROW(settings.Override(R"({"review": {"delay": true}})"), DataError);
    // A misspelt section is refused even though it holds nothing to apply.
    EXPECT_THROW(settings.Override(R"({"reveiw": {}})"), DataError);
}

TEST(StandIn, TheJournalHoldsOneLaunchAndNoSecret) {
    World world(&Sdk::RegisterSdk);
    // value() throws when there is no file, so the empty text expected at the end also proves that
    // the journal exists.
    const auto journal = [&] {
        return Files().Read(world.DataFolder() / "sdk-journal.jsonl", Testing::kAnyFileSize).value();
    };
    world.Launch();
    // Masked hides the text before it is recorded, so "***" is written for the token, while true
    // goes in as it is.
    Vendor().Record("Start", {{"token", Vendor::Masked("hunter2")}, {"debug", true}});
    EXPECT_EQ(
        ParseJson(journal()),
        ParseJson(R"({"time": 0.0, "sdk": "vendor", "call": "Start", "arguments": {"token": "***", "debug": true}})"));

    world.Restart();
    world.Launch();
    EXPECT_EQ(journal(), "");
}

TEST(StandIn, TheJournalWritesThroughNoLinkAndWaitsOnNoPipe) {
    World world(&Sdk::RegisterSdk);
    const std::filesystem::path file = world.DataFolder() / "sdk-journal.jsonl";
    const std::filesystem::path elsewhere = world.DataFolder() / "elsewhere";
    Files().Write(elsewhere, "not the journal's");
    // An ordinary open of a pipe for writing waits for a reader, so a launch that simply opened
    // the journal would hang in the second round.
    for (const bool link : {true, false}) {
        if (link) {
            std::filesystem::create_symlink(elsewhere, file);
        } else {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        world.Launch();
        EXPECT_THAT(world.TakeLines(LogKind::Warning), ElementsAre(HasSubstr(file.string())));
        Vendor().Record("Start", {});
        EXPECT_EQ(Files().Read(elsewhere, Testing::kAnyFileSize), "not the journal's");
        // symlink_status looks at the entry itself, where status would follow the link and report
        // the plain file behind it.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(),
                  link ? std::filesystem::file_type::symlink : std::filesystem::file_type::fifo);
        std::filesystem::remove(file);
        world.Restart();
    }
}

TEST(StandIn, AJournalThatCannotBeAddedToEndsWithOneWarning) {
    World world(&Sdk::RegisterSdk);
    world.Launch();
    Vendor().Record("First", {});
    // The fault lasts until it is cleared: Second meets it and gives the one warning, Third gives
    // none. Fourth comes after it is lifted, and the journal does not start again for it.
    Slot<Files>().FailAt(FileStep::Append);
    Vendor().Record("Second", {});
    Vendor().Record("Third", {});
    Slot<Files>().SetFault({});
    Vendor().Record("Fourth", {});
    EXPECT_THAT(world.Lines(LogKind::Warning), ElementsAre(HasSubstr("No space left")));
    const auto lines = Files().Read(world.DataFolder() / "sdk-journal.jsonl", Testing::kAnyFileSize).value();
    EXPECT_EQ(ParseJson(lines).As<ValueMap>().At("call"), Value("First"));
}

TEST(StandIn, ANotificationScheduleThatCannotBeReadIsSetAside) {
    World world(&Sdk::RegisterSdk);
    const std::filesystem::path file = world.DataFolder() / "sdk-notifications.json";
    Files().Write(file, R"({"permission": 1, "scheduled": "cut)");
    // Numbers 1 and 2 are taken, so the damaged file has to move to 3 and leave both folders
    // alone.
    std::filesystem::create_directories(world.DataFolder() / "sdk-notifications.json.damaged-1");
    std::filesystem::create_directories(world.DataFolder() / "sdk-notifications.json.damaged-2");
    EXPECT_TRUE(Sdk::NotificationSchedule::Load().scheduled.empty());
    EXPECT_EQ(Files().Read(world.DataFolder() / "sdk-notifications.json.damaged-3", Testing::kAnyFileSize),
              R"({"permission": 1, "scheduled": "cut)");

    // The name is free again once the damaged file has moved, so a folder can take it. Save must
    // still end with a readable file there, and the folder gets the next free number, 4.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(Sdk::NotificationSchedule::Load().permission);
    Sdk::NotificationSchedule{.permission = Sdk::PermissionStatus::Allowed}.Save();
    EXPECT_EQ(Sdk::NotificationSchedule::Load().permission, Sdk::PermissionStatus::Allowed);
    EXPECT_TRUE(std::filesystem::is_directory(world.DataFolder() / "sdk-notifications.json.damaged-4"));
    EXPECT_THAT(world.Lines(LogKind::Warning), testing::SizeIs(4));
}

}  // namespace
