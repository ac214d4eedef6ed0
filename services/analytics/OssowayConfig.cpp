/*
 * Lists the analytics settings under their stored names and ties most of them to a remote name as
 * well. OssowayUtility reads the tags and formatters at each call, so a changed value renames the
 * events built after it.
 */
#include "services/analytics/OssowayConfig.h"

#include "engine/assets/Fields.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::OssowayModule {

void OssowayConfig::Describe(Engine::Fields<OssowayConfig>& fields) {
    using Config = OssowayConfig;
    using Remote = DriftelModule::RemoteSettingAttribute;
    fields.Base<ModuleConfig>();
    // Enabled and LogFlags are inherited from ModuleConfig; here they get remote names of their
    // own with the analytics prefix.
    fields.Add("Enabled", &Config::Enabled).With(Remote{"analyticsEnabled"});
    fields.Add("LogFlags", &Config::LogFlags).With(Remote{"analyticsLogFlags"});
    fields.Add("UseDefaultTimeoutForServices", &Config::UseDefaultTimeoutForServices)
        .With(Remote{"analyticsUseDefaultTimeoutForServices"});
    fields.Add("CustomTimeoutForServices", &Config::CustomTimeoutForServices)
        .With(Remote{"analyticsCustomTimeoutForServices"});
    // The table has no remote name, unlike the tags below. After a remote tag change, a numbered
    // event finds its entry only if the table also holds the new name.
    fields.Add("events", &Config::events);
    fields.Add("DefaultECPMEventTag", &Config::DefaultECPMEventTag).With(Remote{"analyticsDefaultECPMEventTag"});
    fields.Add("DefaultECPMEventFormatter", &Config::DefaultECPMEventFormatter)
        .With(Remote{"analyticsDefaultECPMEventFormatter"});
    fields.Add("DefaultCumulativeRevenueEventTag", &Config::DefaultCumulativeRevenueEventTag)
        .With(Remote{"analyticsDefaultCumulativeRevenueEventTag"});
    fields.Add("DefaultCumulativeRevenueEventFormatter", &Config::DefaultCumulativeRevenueEventFormatter)
        .With(Remote{"analyticsDefaultCumulativeRevenueEventFormatter"});
    fields.Add("DefaultCumulativeRevenueCountEventTag", &Config::DefaultCumulativeRevenueCountEventTag)
        .With(Remote{"analyticsDefaultCumulativeRevenueCountEventTag"});
    fields.Add("DefaultCumulativeRevenueCountEventFormatter", &Config::DefaultCumulativeRevenueCountEventFormatter)
        .With(Remote{"analyticsDefaultCumulativeRevenueCountEventFormatter"});
    // With the tag "stage", level 12 and type "start" give "stage12_start".
    fields.Add("DefaultLevelEventTag", &Config::DefaultLevelEventTag).With(Remote{"analyticsDefaultLevelEventTag"});
    fields.Add("DefaultLevelEventFormatter", &Config::DefaultLevelEventFormatter)
        .With(Remote{"analyticsDefaultLevelEventFormatter"});
}

}  // namespace QuorvaneGames::OssowayModule
