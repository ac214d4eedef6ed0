#pragma once

#include "sdk/notifications/INotificationCenter.h"
#include "services/notifications/INotificationPlatform.h"

namespace QuorvaneGames::NudgeonModule::Android {

/// Sends notifications on the application's one channel, and keeps the module's stored list in step.
class AndroidNotificationPlatform final : public INotificationPlatform {
public:
    /// Reports the tap that opened the application, if any, within the call.
    AndroidNotificationPlatform(NotificationDelegate notificationClicked, NotificationDelegate notificationReceived);

    void CancelAllScheduledNotifications() override;
    void ScheduleNotification(Notification& notification) override;
    void CancelNotification(int id) override;
    bool ValidateNotification(const Notification& notification) override;

    const Sdk::NotificationChannel Channel;

private:
    void OnPauseStateChanged(bool init, bool value);
    void ReceivedNotificationHandler(const Sdk::NotificationIntent& intentData);
    void ReportOpeningTap();

    Engine::Subscription _onPause;
    Engine::Subscription _onReceived;
};

}  // namespace QuorvaneGames::NudgeonModule::Android
