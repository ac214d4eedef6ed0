/*
 * Names the update check's settings for loading, gives four of them a remote name, and checks the
 * popup template.
 */
#include "services/update/GatewickConfig.h"

#include "engine/assets/Fields.h"
#include "framework/remote/RemoteSettingAttribute.h"
#include "services/update/UpdateRequiredPopup.h"

namespace QuorvaneGames::GatewickModule {

void GatewickConfig::Describe(Engine::Fields<GatewickConfig>& fields) {
    using Remote = DriftelModule::RemoteSettingAttribute;
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &GatewickConfig::Enabled).With(Remote{"gatewickEnabled"});
    fields.Add("LogFlags", &GatewickConfig::LogFlags).With(Remote{"gatewickLogFlags"});
    // This name and the next lack the gatewick prefix of the two above, and the remote settings
    // must spell them the same way.
    fields.Add("forceUpdate", &GatewickConfig::forceUpdate).With(Remote{"forceUpdate"});
    fields.Add("minimumVersion", &GatewickConfig::minimumVersion).With(Remote{"minimumVersion"});
    fields.Add("gatewickPopupTemplate", &GatewickConfig::gatewickPopupTemplate);
    fields.Add("appStoreLink", &GatewickConfig::appStoreLink);
    // Opened by both update buttons of the popup. Like the template, it has no remote name.
    fields.Add("playStoreLink", &GatewickConfig::playStoreLink);
}

void GatewickConfig::Check(const Engine::Reader& reader) {
    // The popup's own code chooses its buttons and raises the close event that Gatewick waits for,
    // so the template needs this component.
    CheckPopupTemplate<UpdateRequiredPopup>(gatewickPopupTemplate, reader.At("gatewickPopupTemplate"));
}

}  // namespace QuorvaneGames::GatewickModule
