/*
 * Schedules reminders when the application loses focus and withdraws the evening one when focus
 * returns. The module's ready callback, set in OnCreate, decides whether this run is the first
 * session, and OnFocus reads that flag later. Each reminder takes its text from
 * _zombieNotification and reaches Nudgeon through Schedule. IntervalNotifID carries the id from
 * the last ScheduleInterval call to the next return of focus.
 */
#include "services/notifications/NotificationsManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "services/notifications/Nudgeon.h"

namespace QuorvaneGames::NudgeonModule::Samples::LiveOpsDefaultNotifications {

namespace {

constexpr std::string_view kFirstSessionKey = "firstSessionComplete";
constexpr std::chrono::hours kFirstSessionDelay(3);
constexpr int kEarliestEveningHour = 19;
constexpr int kLatestEveningHour = 21;

Engine::DateTime Now() {
    return Engine::Slot<Engine::Clock>().LocalNow();
}

// The text's id doubles as the notification's id, and overriding cancels an earlier one with that
// id, so using the same text again replaces it. The designated initializers must follow the order
// in which Notification declares its fields.
void Schedule(const GrimvaleNotifications& text, Engine::DateTime date) {
    Notification notification{.Id = text.Id,
                              .Title = text.Title,
                              .Body = text.Body,
                              .SmallIcon = "icon_0",
                              .LargeIcon = "icon_1",
                              .DeliveryDate = date};
    Nudgeon::ScheduleNotification(notification, /*overrideIfAlreadyExists=*/true);
}

}  // namespace

void GrimvaleNotifications::Describe(Engine::Fields<GrimvaleNotifications>& fields) {
    fields.Add("Id", &GrimvaleNotifications::Id).Required();
    fields.Add("Title", &GrimvaleNotifications::Title).Required();
    fields.Add("Body", &GrimvaleNotifications::Body).Required();
}

void NotificationsManager::Describe(Engine::Fields<NotificationsManager>& fields) {
    fields.Add("_zombieNotification", &NotificationsManager::_zombieNotification);
    fields.Method("CancelNotification", &NotificationsManager::CancelNotification);
    fields.Method("TestNotif", &NotificationsManager::TestNotif);
}

bool NotificationsManager::FirstSessionComplete() {
    return Engine::Slot<Engine::Preferences>().GetInt(kFirstSessionKey) != 0;
}

void NotificationsManager::SetFirstSessionComplete(bool complete) {
    Engine::Slot<Engine::Preferences>().SetInt(kFirstSessionKey, complete ? 1 : 0);
}

void NotificationsManager::CancelNotification(int id) {
    Nudgeon::CancelNotification(id);
}

void NotificationsManager::TestNotif() {
    // Calling front() on an empty vector is undefined, hence the test.
    if (!_zombieNotification.empty()) ScheduleInterval(_zombieNotification.front(), Now());
}

void NotificationsManager::OnCreate() {
    Owner().KeepAcrossLoads();
    Nudgeon::Instance().WhenFailedToInitialize([] { Engine::LogInfo("Nudgeon Yuklenemedi !"); });
    // The preference is set at once, while _isFirstSession stays true until the process ends. So
    // every focus loss in this run may add the three-hour reminder, and the next launch finds the
    // preference set and adds none.
    const auto recordFirstSession = [this](Fenwark::InitializationResult) {
        if (FirstSessionComplete()) return;
        _isFirstSession = true;
        SetFirstSessionComplete(true);
    };
    Nudgeon::Instance().WhenReady({this, recordFirstSession});
}

void NotificationsManager::OnFocus(bool focused) {
    if (focused) return CancelNotification(IntervalNotifID);
    // RandomText indexes the vector without a check of its own, so an empty list must stop here.
    if (_zombieNotification.empty()) return;

    if (_isFirstSession) {
        const GrimvaleNotifications& text = RandomText();
        // Leaving at 14:20 gives 17:20. Leaving at 20:30 gives 23:30, which the default allowed
        // hours of 7 to 22 refuse.
        const Engine::DateTime date = Now() + kFirstSessionDelay;
        firstSessionID = text.Id;
        Schedule(text, date);
        Engine::LogInfo(Engine::ToText(date, "G"));
    }
    const GrimvaleNotifications& text = RandomText();
    // The upper bound is exclusive, so the + 1 makes 21 a possible draw: the result is 19, 20 or
    // 21. Date() drops the time of day before the day and hour are added, so leaving on Monday at
    // 23:40 with 20 drawn gives Tuesday at 20:00.
    const std::chrono::hours hour(Engine::RandomRange(kEarliestEveningHour, kLatestEveningHour + 1));
    ScheduleInterval(text, Now().Date() + std::chrono::days(1) + hour);
}

const GrimvaleNotifications& NotificationsManager::RandomText() const {
    return _zombieNotification[static_cast<std::size_t>(
        Engine::RandomRange(0, static_cast<int>(_zombieNotification.size())))];
}

void NotificationsManager::ScheduleInterval(const GrimvaleNotifications& text, Engine::DateTime date) {
    IntervalNotifID = text.Id;
    Schedule(text, date);
    Engine::LogInfo("Interval Session : " + Engine::ToText(date, "G"));
}

}  // namespace QuorvaneGames::NudgeonModule::Samples::LiveOpsDefaultNotifications
