/*
 * Adds the update check's two deciding settings to the debug panel, along with buttons that open
 * each store link.
 */
#pragma once

#include "engine/platform/AddressOpener.h"
#include "framework/debug/ModuleDebugger.h"
#include "services/update/Gatewick.h"

namespace QuorvaneGames::GatewickModule {

class GatewickDebugger final : public Fenwark::ModuleDebugger<GatewickDebugger, Gatewick, GatewickConfig> {
private:
    void InitializeRequiredParameters() override {
        // forceUpdate takes kFirstPriority + 5 and minimumVersion + 6, so the two have adjoining
        // but distinct priorities.
        constexpr int kAfterStandardEntries = kFirstPriority + 5;
        ModuleDebugger::InitializeRequiredParameters();
        AddRequiredView<bool>(
            "forceUpdate", [] { return ModuleConfig()->forceUpdate; }, nullptr, kAfterStandardEntries);
        // Shows the raw text, so a minimum that doesn't parse, and therefore asks for no update,
        // can be spotted here.
        AddRequiredView<std::string>(
            "minimumVersion", [] { return ModuleConfig()->minimumVersion; }, nullptr, kAfterStandardEntries + 1);
    }

    void InitializeOptionalParameters() override {
        // Opens the configured link directly, so it can be tried when no update is due and no
        // popup appears.
        AddRequiredButton("Open AppStore",
                          [] { Engine::Slot<Engine::AddressOpener>().Open(ModuleConfig()->appStoreLink); });
        AddRequiredButton("Open PlayStore",
                          [] { Engine::Slot<Engine::AddressOpener>().Open(ModuleConfig()->playStoreLink); });
    }
};

}  // namespace QuorvaneGames::GatewickModule
