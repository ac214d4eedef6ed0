#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Pending.h"

namespace Sdk {

enum class PermissionStatus : std::uint8_t {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};
enum class NotificationStatus { Unavailable = -1, Unknown, Scheduled, Delivered };

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool mayBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibration = false;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct LocalNotification {
    std::string title;
    std::string text;
    /// Local time.
    Engine::DateTime fireTime;
    std::optional<Engine::TimeSpan> repeatInterval;
    std::string smallIcon{};
    std::string largeIcon{};
    std::string intentData;
};

/// A notification as the system hands it back.
struct NotificationIntent {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

/// Android's local notifications: `Engine::Slot<INotificationCenter>()`. Main thread only.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual PermissionStatus UserPermissionToPost() = 0;
    /// Asks the player, or joins the question that is already being asked.
    virtual Engine::Pending<PermissionStatus> RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Initialize() = 0;
    /// Replaces a notification of the same id.
    virtual void Send(const LocalNotification& notification, const std::string& channel, int id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual NotificationStatus StatusOf(int id) = 0;
    /// The notification whose tap opened the application, if any.
    virtual std::optional<NotificationIntent> OpeningIntent() = 0;

    /// A notification fell due while the application was running.
    Engine::Event<const NotificationIntent&> Received;
};

}  // namespace Sdk
