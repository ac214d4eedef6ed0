/*
 * Adds one view per registered back-end to the module's debugger. The list is read when the
 * parameters are set up, so a back-end registered later gets no view, while readiness is asked
 * again whenever a view's getter runs.
 */
#pragma once

#include "engine/core/Names.h"
#include "framework/debug/ModuleDebugger.h"
#include "services/analytics/Ossoway.h"

namespace QuorvaneGames::OssowayModule {

/// Shows, after the standard entries, whether each back-end is ready.
class OssowayDebugger final : public Fenwark::ModuleDebugger<OssowayDebugger, Ossoway, OssowayConfig> {
private:
    void InitializeRequiredParameters() override {
        constexpr int kAfterStandardEntries = kFirstPriority + 5;
        ModuleDebugger::InitializeRequiredParameters();
        for (const IAnalyticsService* service : Ossoway::Services()) {
            AddRequiredView<bool>(
                Engine::TypeName(typeid(*service)), [service] { return service->Ready(); }, nullptr,
                kAfterStandardEntries);
        }
    }

    void InitializeOptionalParameters() override {}
};

}  // namespace QuorvaneGames::OssowayModule
