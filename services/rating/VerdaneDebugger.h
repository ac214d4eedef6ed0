/*
 * Shows the rating module's state in the debug panel and lets a tester start a request.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/rating/Verdane.h"

namespace QuorvaneGames::VerdaneModule {

class VerdaneDebugger final : public Fenwark::ModuleDebugger<VerdaneDebugger, Verdane, VerdaneConfig> {
private:
    void InitializeRequiredParameters() override {
        ModuleDebugger::InitializeRequiredParameters();
        // Once this shows true, the RequestJudgement button below only logs the dismissal, since
        // the request ends before any prompt.
        AddRequiredView<bool>("DontAskAgain", &Verdane::DontAskAgain);
    }

    void InitializeOptionalParameters() override {
        AddOptionalButton("RequestJudgement",
                          [] { Verdane::RequestJudgement([] { Module().Logger().Debug("Judgement Dismissed"); }); });
        // A getter, not a value, so each call reads the current setting.
        AddOptionalView<bool>("UseBiasedRequest", [] { return ModuleConfig()->UseBiasedRequest(); });
        AddOptionalView<int>("MinimumStarsRequired", [] { return ModuleConfig()->MinimumStarsRequired; });
    }
};

}  // namespace QuorvaneGames::VerdaneModule
