/*
 * Holds back the module's start-up result until the installed version has been compared with the
 * configured minimum and, if it is too old, the player has skipped the popup.
 */
#include "services/update/Gatewick.h"

#include "engine/core/Version.h"
#include "engine/platform/AppInfo.h"
#include "framework/remote/Driftel.h"
#include "services/update/GatewickDebugger.h"
#include "services/update/UpdateRequiredPopup.h"

namespace QuorvaneGames::GatewickModule {

void Gatewick::Inject() {
    InjectModule(Fenwark::RemoteKeys::Register);
}

void Gatewick::OnInitialize(Fenwark::ResultCallback setResult) {
    // Kept in a field because the result may be reported much later, from the popup's close event.
    _setResult = std::move(setResult);
    // The minimum version and the force flag have remote names, so the comparison waits for
    // Driftel.
    Require(DriftelModule::Driftel::Instance(), {this, &Gatewick::CheckVersion});
}

void Gatewick::CheckVersion() {
    const auto minimum = Engine::Version::Parse(Config()->minimumVersion);
    const auto installed = Engine::Version::Parse(Engine::Slot<Engine::AppInfo>().version);
    // With a minimum of 2.0.0, an installed 2.0.0 passes and 1.9.0 gets the popup. An installed
    // version that can't be parsed passes too.
    if (!minimum || !installed || *minimum <= *installed) return _setResult(Fenwark::InitializationResult::Initialized);

    Config()->gatewickPopupTemplate->Instantiate();
    if (!Config()->forceUpdate) UpdateRequiredPopup::Closed().Subscribe({this, &Gatewick::OnUpdateRequiredPopupClosed});
}

void Gatewick::OnUpdateRequiredPopupClosed() {
    // The event is shared by all popups, so leaving the handler on it would report the result
    // again at a later close.
    UpdateRequiredPopup::Closed().Unsubscribe({this, &Gatewick::OnUpdateRequiredPopupClosed});
    _setResult(Fenwark::InitializationResult::Initialized);
}

}  // namespace QuorvaneGames::GatewickModule
