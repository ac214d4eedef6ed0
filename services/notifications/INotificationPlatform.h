#pragma once

#include "framework/start/Singleton.h"
#include "services/notifications/Notification.h"

namespace QuorvaneGames::NudgeonModule {

/// What a device does with notifications.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;

    virtual void CancelAllScheduledNotifications() = 0;
    /// Sets the delivery date of a notification that has a delivery interval.
    virtual void ScheduleNotification(Notification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    /// It is still waiting to be delivered.
    virtual bool ValidateNotification(const Notification& notification) = 0;

    /// Delivered while the application runs.
    NotificationEvent NotificationReceived;
    /// Tapped to open the application.
    NotificationEvent NotificationClicked;
};

/// For a device without notifications.
class NullNotificationPlatform final : public INotificationPlatform,
                                       public Fenwark::Singleton<NullNotificationPlatform> {
public:
    void Initialize() {}
    void Dispose() {}
    void CancelScheduledNotification(int /*id*/) {}

    void CancelAllScheduledNotifications() override {}
    void ScheduleNotification(Notification& /*notification*/) override {}
    void CancelNotification(int /*id*/) override {}
    bool ValidateNotification(const Notification& /*notification*/) override { return false; }
};

}  // namespace QuorvaneGames::NudgeonModule
