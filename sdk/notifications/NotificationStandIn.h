#pragma once

#include <optional>
#include <vector>

#include "sdk/notifications/INotificationCenter.h"
#include "sdk/notifications/NotificationSchedule.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

struct NotificationKeys : StandInKeys {
    static void Describe(Engine::Fields<NotificationKeys>& fields);

    /// Over what the schedule remembers.
    std::optional<PermissionStatus> permission;
    /// Launches as if by a tap on the notification with that id.
    std::optional<int> openedByTapOn;
};

/// Keeps its schedule in a file of the data folder, and delivers into the journal.
class NotificationStandIn final : public INotificationCenter, StandIn {
public:
    NotificationStandIn() : StandIn("notifications") {}

    PermissionStatus UserPermissionToPost() override;
    Engine::Pending<PermissionStatus> RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Initialize() override;
    void Send(const LocalNotification& notification, const std::string& channel, int id) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    NotificationStatus StatusOf(int id) override;
    /// Hands a tap out once, so that it counts once however often the game is paused.
    std::optional<NotificationIntent> OpeningIntent() override;

private:
    void OnFrame();
    std::vector<NotificationIntent> TakeDue();

    NotificationSchedule& Schedule();

    std::optional<NotificationSchedule> _schedule;
    std::optional<NotificationIntent> _tapped;
    Engine::Subscription _onFrame;
};

}  // namespace Sdk
