#pragma once

#include "framework/consent/DataUsageConsentManager.h"
#include "framework/debug/ModuleDebugger.h"

namespace QuorvaneGames::DataUsageConsent {

/// Shows the stored answer and the area, and changes the answer.
class DataUsageConsentDebugger final
    : public Fenwark::ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager, DataUsageConsentConfig> {
private:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
};

}  // namespace QuorvaneGames::DataUsageConsent
