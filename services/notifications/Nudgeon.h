#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/modules/Module.h"
#include "framework/store/Vaultra.h"
#include "services/notifications/INotificationPlatform.h"
#include "services/notifications/NudgeonConfig.h"

namespace QuorvaneGames::NudgeonModule {

class NudgeonDebugger;

/// The local-notifications module. Scheduling and cancelling do nothing until it has reported `Initialized`.
class Nudgeon final : public Fenwark::Module<Nudgeon, NudgeonConfig, NudgeonDebugger> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();

    /// One that falls outside the allowed hours is refused, with an error line.
    static void ScheduleNotification(Notification& notification, bool overrideIfAlreadyExists);
    static void CancelNotification(const Notification& notification) { CancelNotification(notification.Id); }
    static void CancelNotification(int id);
    static void CancelAllScheduledNotifications();
    static bool ValidateNotification(const Notification& notification);

    /// The application was opened by a tap on a notification.
    static NotificationEvent& NotificationClicked() { return Instance()._clicked; }
    /// A notification was delivered while the application ran.
    static NotificationEvent& NotificationReceived() { return Instance()._received; }
    /// The device's push token; empty unless a push provider fills it.
    static std::string& DeviceToken() { return Instance()._deviceToken; }

    // For the platform and the debug page.

    /// All that were scheduled and not cancelled, in this launch or an earlier one, delivered or not.
    static std::vector<Notification>& ScheduledNotifications();
    static void SaveNotifications();
    static bool IsNotificationTimeInvalid(Engine::DateTime target);

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    Engine::Routine ObtainPermission(Fenwark::ResultCallback setResult);
    void OnNotificationReceived(int id, const std::string& data);
    void OnNotificationClicked(int id, const std::string& data);
    void SendTapEvent(const std::string& data);

    NotificationEvent _clicked;
    NotificationEvent _received;
    std::string _deviceToken;
    std::unique_ptr<INotificationPlatform> _platform;
    std::unique_ptr<VaultraModule::Vaultra> _vaultra;
    std::vector<Notification> _notifications;
};

}  // namespace QuorvaneGames::NudgeonModule
