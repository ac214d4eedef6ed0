/*
 * Adds debug buttons that list, validate or cancel the scheduled notifications, working on the
 * list that Nudgeon keeps.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/notifications/Nudgeon.h"

namespace QuorvaneGames::NudgeonModule {

class NudgeonDebugger final : public Fenwark::ModuleDebugger<NudgeonDebugger, Nudgeon, NudgeonConfig> {
private:
    void InitializeOptionalParameters() override {
        AddOptionalButton("LogScheduledNotifications", &LogScheduledNotifications);
        AddOptionalButton("ValidateNotifications", &ValidateNotifications);
        AddOptionalButton("CancelAllScheduledNotifications", &Nudgeon::CancelAllScheduledNotifications);
    }

    // The first call to ScheduledNotifications may open the store, so this works even before the
    // module is ready.
    static void LogScheduledNotifications() {
        Module().Logger().Debug("Scheduled Notifications Count: {0}", Nudgeon::ScheduledNotifications().size());
        for (const Notification& stored : Nudgeon::ScheduledNotifications()) Module().Logger().Debug(stored.ToString());
    }

    // Logs one line for each entry, such as "12: true". Every entry shows false while Nudgeon has
    // no platform object.
    static void ValidateNotifications() {
        for (const Notification& stored : Nudgeon::ScheduledNotifications()) {
            Module().Logger().Debug("{0}: {1}", stored.Id, Nudgeon::ValidateNotification(stored));
        }
    }
};

}  // namespace QuorvaneGames::NudgeonModule
