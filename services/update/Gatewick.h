#pragma once

#include "framework/modules/Module.h"
#include "services/update/GatewickConfig.h"

namespace QuorvaneGames::GatewickModule {

class GatewickDebugger;

/// The update check. On too old a version it shows the update popup and reports only when that is skipped, which a
/// forced update never is.
class Gatewick final : public Fenwark::Module<Gatewick, GatewickConfig, GatewickDebugger> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void CheckVersion();
    void OnUpdateRequiredPopupClosed();

    Fenwark::ResultCallback _setResult;
};

}  // namespace QuorvaneGames::GatewickModule
