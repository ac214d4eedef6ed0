/*
 * Adds one readiness row for each registered provider to the debug view, and two buttons that log
 * the module's defaults and its cache. Both buttons share one logging function, which takes its
 * text from the module so that secret values stay masked.
 */
#include "framework/remote/DriftelDebugger.h"

#include "framework/store/Vaultra.h"

namespace QuorvaneGames::DriftelModule {

void DriftelDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // The rows come from the list as it stands now; a provider registered later gets none.
    for (const Driftel::Provider& provider : Driftel::Services()) {
        AddRequiredView<bool>(provider.name, {&provider.service, &IRemoteSettingsService::Ready}, nullptr,
                              kFirstPriority + 5);
    }
}

void DriftelDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "Log Default Variables", [] { LogVariables(Module().DefaultRemoteVariables()); }, 1);
    AddOptionalButton(
        "Log Cached Variables", [] { LogVariables(Module().Cache().storedValues); }, 2);
}

void DriftelDebugger::LogVariables(const Engine::ValueMap& variables) {
    for (const auto& [key, value] : variables) {
        // Both maps are keyed by cache id, which is what the masking looks up.
        const std::string text = Module().LoggableText(key.As<std::string>(), value);
        if (value.IsNumber() || value.Is<bool>()) {
            Module().Logger().Debug("{0} = {1}", key, text);
        } else {
            Module().Logger().Debug(Utilities::Concat(key, " = ", text));
        }
    }
}

}  // namespace QuorvaneGames::DriftelModule
