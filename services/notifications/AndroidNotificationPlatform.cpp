/*
 * Passes the module's notifications to the device's notification center and hands received and
 * tapped ones back through events. Scheduling and cancelling change the center first, then the
 * module's list, and then save that list, so a new operation must do all three. Taps are looked up
 * when the platform is built and again on pause changes.
 */
#include "services/notifications/AndroidNotificationPlatform.h"

#include "engine/core/Clock.h"
#include "engine/platform/AppInfo.h"
#include "framework/runtime/PauseStateManager.h"
#include "services/notifications/Nudgeon.h"

namespace QuorvaneGames::NudgeonModule::Android {

namespace {

Sdk::INotificationCenter& Center() {
    return Engine::Slot<Sdk::INotificationCenter>();
}

}  // namespace

// The order matters: the delegates are subscribed before ReportOpeningTap, or the tap that opened
// the application would reach nobody. An application id of app.demo gives the channel id
// app.demo_notifications.
AndroidNotificationPlatform::AndroidNotificationPlatform(NotificationDelegate notificationClicked,
                                                         NotificationDelegate notificationReceived)
    : Channel{.id = Engine::Slot<Engine::AppInfo>().id + "_notifications",
              .name = Engine::Slot<Engine::AppInfo>().productName + " Notification Channel",
              .description = "Application local notifications"},
      _onPause(Fenwark::PauseStateManager::Paused().Connect({this, &AndroidNotificationPlatform::OnPauseStateChanged})),
      _onReceived(Center().Received.Connect({this, &AndroidNotificationPlatform::ReceivedNotificationHandler})) {
    NotificationClicked.Subscribe(std::move(notificationClicked));
    NotificationReceived.Subscribe(std::move(notificationReceived));
    Center().RegisterChannel(Channel);
    Center().Initialize();
    ReportOpeningTap();
}

void AndroidNotificationPlatform::CancelAllScheduledNotifications() {
    Center().CancelAllScheduled();
    Nudgeon::ScheduledNotifications().clear();
    Nudgeon::SaveNotifications();
}

void AndroidNotificationPlatform::ScheduleNotification(Notification& notification) {
    // An interval replaces any date already set: at 10:00, an interval of 30 minutes gives 10:30.
    // The date is written to the caller's object, so the copy stored below holds the same time.
    if (notification.DeliveryInterval) {
        notification.DeliveryDate = Engine::Slot<Engine::Clock>().LocalNow() + *notification.DeliveryInterval;
    }
    // Checked after the interval is applied, so computed dates are tested too. A refused
    // notification is neither sent nor stored.
    if (Nudgeon::IsNotificationTimeInvalid(notification.DeliveryDate)) {
        return Nudgeon::Instance().Logger().Error("Notification {0}'s time is invalid.", notification.Id);
    }
    // Sent under the module's own id, which CancelNotification and ValidateNotification later use
    // to find it.
    Center().Send({.title = notification.Title,
                   .text = notification.Body,
                   .fireTime = notification.DeliveryDate,
                   .repeatInterval = notification.RepeatInterval,
                   .smallIcon = notification.SmallIcon,
                   .largeIcon = notification.LargeIcon,
                   .intentData = notification.ExtraData},
                  Channel.id, notification.Id);
    Nudgeon::ScheduledNotifications().push_back(notification);
    Nudgeon::SaveNotifications();
}

void AndroidNotificationPlatform::CancelNotification(int id) {
    Center().CancelScheduled(id);
    // Removes each stored entry with this id, since scheduling the same id twice adds two.
    std::erase_if(Nudgeon::ScheduledNotifications(), [id](const Notification& stored) { return stored.Id == id; });
    Nudgeon::SaveNotifications();
}

bool AndroidNotificationPlatform::ValidateNotification(const Notification& notification) {
    // Asks the center and not the stored list, which may still hold notifications that have been
    // delivered.
    return Center().StatusOf(notification.Id) == Sdk::NotificationStatus::Scheduled;
}

void AndroidNotificationPlatform::OnPauseStateChanged(bool init, bool /*value*/) {
    // The initial call is skipped, because the constructor reports the opening tap itself once the
    // delegates are subscribed.
    if (!init) ReportOpeningTap();
}

void AndroidNotificationPlatform::ReceivedNotificationHandler(const Sdk::NotificationIntent& intentData) {
    // Hands back the extra data that ScheduleNotification put into the notification.
    NotificationReceived.Raise(intentData.id, intentData.notification.intentData);
}

void AndroidNotificationPlatform::ReportOpeningTap() {
    if (const auto intent = Center().OpeningIntent())
        NotificationClicked.Raise(intent->id, intent->notification.intentData);
}

}  // namespace QuorvaneGames::NudgeonModule::Android
