#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace QuorvaneGames::NudgeonModule {

/// Called with a notification's id and its extra data.
using NotificationEvent = Engine::Event<int, const std::string&>;
using NotificationDelegate = NotificationEvent::Listener;

/// A local notification. Its fields' names and order are part of the module's store.
struct Notification {
    /// What `ExtraData` may hold, as JSON: the analytics event that a tap on the notification sends.
    struct NotificationEventData {
        /// Members other than its two are ignored. Throws when the text is not such an object, or null.
        static NotificationEventData FromJson(const std::string& json);

        std::string Name;
        std::optional<Engine::ValueMap> Parameters;
    };

    static void Describe(Engine::Fields<Notification>& fields);

    [[deprecated("Use DeliveryInterval instead")]] void SetDeliveryDelay(Engine::TimeSpan delay) {
        DeliveryInterval = delay;
    }
    [[deprecated("Use DeliveryDate instead")]] void SetDeliveryDate(Engine::DateTime date) { DeliveryDate = date; }
    [[deprecated("Use RepeatInterval instead")]] void SetRepeatInterval(Engine::TimeSpan interval) {
        RepeatInterval = interval;
    }

    std::string ToString() const;

    int Id = 0;
    std::string Title;
    std::string Subtitle{};
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ShowInForeground = false;
    /// Local time.
    Engine::DateTime DeliveryDate;
    std::optional<Engine::TimeSpan> RepeatInterval{};
    /// When set, scheduling puts the delivery date this far from now.
    std::optional<Engine::TimeSpan> DeliveryInterval{};
    std::string ExtraData{};
};

}  // namespace QuorvaneGames::NudgeonModule
