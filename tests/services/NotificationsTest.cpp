/*
 * Takes Nudgeon through whole launches of a ServicesWorld and judges it by the calls recorded for
 * the notifications SDK, by its own events and by the log. Each test boots and waits for the
 * module to report or become ready before it schedules anything, because a start that failed sends
 * nothing. Run and Restart then move time on, so reminders fall due either while the game is open
 * or while it is closed. What must outlast a launch is checked by booting again in the same world
 * and subscribing afresh.
 */
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "services/analytics/Ossoway.h"
#include "tests/services/ServicesWorld.h"

namespace {

using namespace Engine;
using namespace Testing;
using QuorvaneGames::NudgeonModule::Notification;
using QuorvaneGames::NudgeonModule::Nudgeon;
using testing::ElementsAre;
using testing::IsEmpty;
using enum QuorvaneGames::Fenwark::InitializationResult;

// Leaves DeliveryDate unset, since scheduling works it out from the interval and writes it into
// the notification it is given. This is why the tests keep their notifications in named variables
// and pass those same objects to ValidateNotification later.
Notification Reminder(int id, TimeSpan later, std::string extraData = {}) {
    Notification notification;
    notification.Id = id;
    notification.Title = "Reminder " + std::to_string(id);
    notification.Body = "Come back";
    notification.DeliveryInterval = later;
    notification.ExtraData = std::move(extraData);
    return notification;
}

// True only for a start that succeeded; a refused permission never gets here, so tests of refusals
// wait on Reported instead.
bool Started() {
    return Nudgeon::Instance().Ready();
}

// Registers a new watcher at each poll and reads it in the same expression, so it turns true once
// WhenReady calls back during the registration itself. Nothing is kept between polls, and the
// instance is looked up each time.
bool Reported() {
    return HasReported(Nudgeon::Instance())();
}

TEST(Notifications, ThePermissionDecidesTheStart) {
    struct Case {
        const char* sdk;
        QuorvaneGames::Fenwark::InitializationResult result;
        std::size_t requests;
    };
    // Permission already given starts without asking, an undecided one asks once and starts even
    // if that request fails, and a refused or blocked one fails without asking.
    for (const Case& the : {
             Case{R"({"notifications": {"permission": "Allowed"}})", Initialized, 0},
             // Whatever the answer: a refusal takes effect at the next launch.
             Case{R"({"notifications": {"permission": "NotRequested"}})", Initialized, 1},
             Case{R"({"notifications": {"permission": "NotRequested", "fail": ["RequestPermission"]}})", Initialized,
                  1},
             Case{R"({"notifications": {"permission": "RequestPending"}})", Initialized, 1},
             Case{R"({"notifications": {"permission": "Denied"}})", FailedToInitialize, 0},
             Case{R"({"notifications": {"permission": "DeniedDontAskAgain"}})", FailedToInitialize, 0},
             Case{R"({"notifications": {"permission": "NotificationsBlockedForApp"}})", FailedToInitialize, 0},
         }) {
        SCOPED_TRACE(the.sdk);
        ServicesWorld world;
        world.OverrideSdk(the.sdk);
        ASSERT_TRUE(world.Boot());
        // Waits for a report of either kind, as three of the seven cases end in FailedToInitialize
        // and would never become ready.
        ASSERT_TRUE(world.RunUntil(&Reported, 2));
        EXPECT_EQ(Nudgeon::Instance().State().Value(), the.result);
        EXPECT_EQ(world.Calls("notifications", "RequestPermission").size(), the.requests);

        Notification later = Reminder(1, std::chrono::hours(1));
        Nudgeon::ScheduleNotification(later, true);
        // After a failed start the call is still allowed, but it reaches no SDK and the
        // notification does not validate.
        EXPECT_EQ(world.Calls("notifications", "Send").size(), the.result == Initialized ? 1U : 0U);
        EXPECT_EQ(Nudgeon::ValidateNotification(later), the.result == Initialized);
    }
}

TEST(Notifications, TheScheduleOutlastsTheLaunchAndWhatFallsDueIsDelivered) {
    ServicesWorld world;
    ASSERT_TRUE(world.Boot());
    ASSERT_TRUE(world.RunUntil(&Started, 2));
    Notification soon = Reminder(1, std::chrono::minutes(1), "soon");
    Notification later = Reminder(2, std::chrono::hours(2));
    Notification tooLate = Reminder(3, std::chrono::hours(13));
    for (Notification* notification : {&soon, &later, &tooLate}) Nudgeon::ScheduleNotification(*notification, true);
    // Of one minute, two hours and thirteen hours, only the last is turned down, with a single
    // error. The error is then taken out of the log, because the test ends by asking for no errors
    // at all.
    EXPECT_EQ(world.Count(LogKind::Error, "Notification 3's time is invalid."), 1);
    world.TakeLines(LogKind::Error);
    EXPECT_EQ(later.DeliveryDate, world.Clock().LocalNow() + std::chrono::hours(2));

    std::vector<std::pair<int, std::string>> received;
    Nudgeon::NotificationReceived().Subscribe(
        [&](int id, const std::string& data) { received.emplace_back(id, data); });
    // 59 seconds stop just short of the one-minute reminder, and two more reach 61, just past it.
    world.Run(59);
    EXPECT_THAT(received, IsEmpty());
    world.Run(2);
    EXPECT_THAT(received, ElementsAre(std::pair{1, std::string("soon")}));
    EXPECT_FALSE(Nudgeon::ValidateNotification(soon));
    EXPECT_TRUE(Nudgeon::ValidateNotification(later));

    // About 31 of the 120 minutes of the second reminder are gone after this, so the 95 minutes
    // run below take it past its time with a little to spare.
    world.Restart(std::chrono::minutes(30));
    ASSERT_TRUE(world.Boot());
    ASSERT_TRUE(world.RunUntil(&Started, 2));
    std::vector<int> stored;
    for (const Notification& notification : Nudgeon::ScheduledNotifications()) stored.push_back(notification.Id);
    // The reminder already delivered is still listed after the restart, though it no longer
    // validates; the rejected third was never stored.
    EXPECT_THAT(stored, ElementsAre(1, 2));
    EXPECT_TRUE(Nudgeon::ValidateNotification(later));
    received.clear();
    // Subscribes again for the new launch. Were the earlier handler still connected, it would
    // write to the same list and the reminder would appear twice.
    Nudgeon::NotificationReceived().Subscribe(
        [&](int id, const std::string& data) { received.emplace_back(id, data); });
    world.Run(95 * 60);
    EXPECT_THAT(received, ElementsAre(std::pair{2, std::string()}));

    // One that fell due while the game was closed was shown by the system, not to the game.
    Notification closed = Reminder(4, std::chrono::minutes(5));
    // Due after five minutes, while the restart below keeps the game closed for an hour.
    Nudgeon::ScheduleNotification(closed, true);
    world.Restart(std::chrono::hours(1));
    ASSERT_TRUE(world.Boot());
    received.clear();
    Nudgeon::NotificationReceived().Subscribe(
        [&](int id, const std::string& data) { received.emplace_back(id, data); });
    world.Run(10);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_FALSE(Nudgeon::ValidateNotification(closed));
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());
}

TEST(Notifications, ATapLaunchesTheGameAndCountsOnceHoweverOftenItPauses) {
    ServicesWorld world;
    ASSERT_TRUE(world.Boot());
    ASSERT_TRUE(world.RunUntil(&Started, 2));
    Notification tapped =
        Reminder(7, std::chrono::hours(1), R"({"Name": "shop_visit", "Parameters": {"from": "push"}})");
    // The extra data of the three covers a known event with parameters, an event name that
    // analytics does not list, and text that is not valid JSON.
    Nudgeon::ScheduleNotification(tapped, true);
    Notification unknown = Reminder(8, std::chrono::hours(1), R"({"Name": "no_such_event"})");
    Nudgeon::ScheduleNotification(unknown, true);
    Notification broken = Reminder(9, std::chrono::hours(1), "{not json");
    Nudgeon::ScheduleNotification(broken, true);

    // Each handler shares ownership of the list, so it lives as long as any handler that still
    // holds it.
    auto clicks = std::make_shared<std::vector<int>>();
    for (const int id : {7, 8, 9}) {
        SCOPED_TRACE(id);
        world.Restart(std::chrono::hours(2));
        // Names the notification whose tap opened the game; for 7 the text becomes
        // {"notifications": {"openedByTapOn": 7}}.
        world.OverrideSdk(R"({"notifications": {"openedByTapOn": )" + std::to_string(id) + "}}");
        clicks->clear();
        // Subscribed before the boot, so that a click reported during the start is not missed.
        Nudgeon::NotificationClicked().Subscribe([clicks](int tap, const std::string&) { clicks->push_back(tap); });
        ASSERT_TRUE(world.Boot());
        ASSERT_TRUE(world.RunUntil(&Started, 2));
        // The event named in the extra data travels through analytics, which may become ready
        // later than notifications and so gets up to 15 seconds.
        ASSERT_TRUE(world.RunUntil([] { return QuorvaneGames::OssowayModule::Ossoway::Instance().Ready(); }, 15));
        // Three returns to the game give the same tap three chances to be counted again; the click
        // and its event must still appear once.
        for (int pause = 0; pause < 3; ++pause) {
            Slot<Application>().SetFocused(false);
            world.Step(5);
            Slot<Application>().SetFocused(true);
            world.Step(5);
        }
        world.Run(1);
        EXPECT_THAT(*clicks, ElementsAre(id));
        const std::vector<std::string> firebase = world.FirebaseEvents();
        const std::vector<std::string> adjust = world.AdjustEvents();
        if (id == 7) {
            EXPECT_EQ(std::ranges::count(firebase, "shop_visit"), 1);
            EXPECT_EQ(std::ranges::count(adjust, "h9s6df"), 1);
            // Reads the last Firebase call, so the test also needs shop_visit to be the latest
            // event logged.
            EXPECT_EQ(ToText(world.Calls("firebaseAnalytics", "LogEvent").back().At("parameters")),
                      R"({"from":"push"})");
        } else if (id == 8) {
            // An unlisted name still goes to Firebase as it stands, and logs one error.
            EXPECT_EQ(std::ranges::count(firebase, "no_such_event"), 1);
            EXPECT_THAT(Messages(world, LogKind::Error, "NUDGEON"),
                        ElementsAre("no_such_event doesn't exist in OssowayEvents."));
        } else {
            // Unreadable extra data costs two errors, but the click itself has been reported all
            // the same.
            EXPECT_EQ(Messages(world, LogKind::Error, "NUDGEON").size(), 2U);
        }
        // Empties the log for the next round, whose error checks expect only their own lines.
        world.TakeLines(LogKind::Error);
        world.TakeLines(LogKind::Exception);
    }
}

TEST(Notifications, TheGameRemindsAPlayerWhoLeaves) {
    ServicesWorld world;
    ASSERT_TRUE(world.Boot());
    ASSERT_TRUE(world.RunUntil(&Started, 2));
    world.Spawn(ServicesWorld::Shipped("shell/Notifications"));
    world.Step();
    // Read just before the focus goes, because the first reminder must lie exactly three hours
    // after this moment.
    const DateTime now = world.Clock().LocalNow();

    Slot<Application>().SetFocused(false);
    world.Step(2);
    const auto sent = world.Calls("notifications", "Send");
    ASSERT_EQ(sent.size(), 2U);
    // A first run: one three hours on, and one in the next evening.
    EXPECT_EQ(FromValue<DateTime>(sent[0].At("fireTime")), now + std::chrono::hours(3));
    const DateTime evening = FromValue<DateTime>(sent[1].At("fireTime"));
    EXPECT_EQ(evening.Date(), now.Date() + std::chrono::days(1));
    // Both ends count, so any time from 19:00 to 21:59 passes.
    EXPECT_GE(evening.Split().hour, 19);
    EXPECT_LE(evening.Split().hour, 21);
    EXPECT_EQ(sent[1].At("smallIcon"), Value("icon_0"));
    EXPECT_EQ(sent[1].At("largeIcon"), Value("icon_1"));

    Slot<Application>().SetFocused(true);
    world.Step(2);
    const auto cancelled = world.Calls("notifications", "CancelScheduled");
    ASSERT_FALSE(cancelled.empty());
    // Compares only the last cancellation, which must be the evening reminder.
    EXPECT_EQ(cancelled.back().At("id"), sent[1].At("id"));
    EXPECT_EQ(Slot<Preferences>().GetInt("firstSessionComplete"), 1);
}

}  // namespace
