#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace QuorvaneGames::NudgeonModule::Samples::LiveOpsDefaultNotifications {

/// The text of one notification that the game may send.
struct GrimvaleNotifications {
    static void Describe(Engine::Fields<GrimvaleNotifications>& fields);

    int Id = 0;
    std::string Title;
    std::string Body;
};

/// Calls the player back: the evening after they leave and, in their first run, also three hours later.
class NotificationsManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<NotificationsManager>& fields);

    static bool FirstSessionComplete();
    static void SetFirstSessionComplete(bool complete);

    void CancelNotification(int id);
    /// Schedules the first text for now.
    void TestNotif();

    // The ids last scheduled.
    int firstSessionID = 0;
    int IntervalNotifID = 0;

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;
    const GrimvaleNotifications& RandomText() const;
    void ScheduleInterval(const GrimvaleNotifications& text, Engine::DateTime date);

    bool _isFirstSession = false;
    std::vector<GrimvaleNotifications> _zombieNotification;
};

}  // namespace QuorvaneGames::NudgeonModule::Samples::LiveOpsDefaultNotifications
