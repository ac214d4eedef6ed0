#pragma once

#include <optional>
#include <vector>

#include "sdk/notifications/INotificationCenter.h"

namespace Sdk {

/// What the system remembers of the game's notifications between launches.
struct NotificationSchedule {
    /// An empty one when there is no file, and, after a warning, when it cannot be read; that file is then set aside,
    /// as the next save writes in its place.
    static NotificationSchedule Load();
    /// A failure is a warning.
    void Save() const;

    /// The player's answer, once asked.
    std::optional<PermissionStatus> permission;
    std::vector<NotificationIntent> scheduled{};
    /// The last delivery of each id.
    std::vector<NotificationIntent> delivered{};
};

}  // namespace Sdk
