#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "framework/remote/Driftel.h"

namespace QuorvaneGames::DriftelModule {

/// Shows which providers are ready, and logs the defaults and the cache.
class DriftelDebugger final : public Fenwark::ModuleDebugger<DriftelDebugger, Driftel, DriftelConfig> {
private:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
    static void LogVariables(const Engine::ValueMap& variables);
};

}  // namespace QuorvaneGames::DriftelModule
