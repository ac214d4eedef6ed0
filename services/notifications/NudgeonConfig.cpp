/*
 * Ties each setting to its field name and to the key under which a remote value for it is looked
 * up.
 */
#include "services/notifications/NudgeonConfig.h"

#include "engine/assets/Fields.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::NudgeonModule {

void NudgeonConfig::Describe(Engine::Fields<NudgeonConfig>& fields) {
    using Remote = DriftelModule::RemoteSettingAttribute;
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &NudgeonConfig::Enabled).With(Remote{"notificationsEnabled"});
    fields.Add("LogFlags", &NudgeonConfig::LogFlags).With(Remote{"notificationsLogFlags"});
    // Hours are fractional: 21.5 means 21:30. The start must not exceed the end, or
    // IsNotificationTimeInvalid rejects every time.
    fields.Add("timeRangeStart", &NudgeonConfig::timeRangeStart).With(Remote{"notificationTimeRangeStart"});
    fields.Add("timeRangeEnd", &NudgeonConfig::timeRangeEnd).With(Remote{"notificationTimeRangeEnd"});
}

}  // namespace QuorvaneGames::NudgeonModule
