/*
 * Adds debug buttons that open the two legal popups through the same static calls that the game
 * uses, showing whatever text the config holds at that moment.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/privacy/PrivacyPolicy.h"

namespace QuorvaneGames::PrivacyPolicyPopup {

class PrivacyPolicyDebugger final
    : public Fenwark::ModuleDebugger<PrivacyPolicyDebugger, PrivacyPolicy, PrivacyPolicyConfig> {
private:
    void InitializeOptionalParameters() override {
        AddOptionalButton("ShowPrivacyPopup", &PrivacyPolicy::ShowPrivacyPopup);
        AddOptionalButton("ShowTermsAndConditions", &PrivacyPolicy::ShowTermsAndConditions);
    }
};

}  // namespace QuorvaneGames::PrivacyPolicyPopup
