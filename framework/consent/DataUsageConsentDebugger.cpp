/*
 * Gives the debug panel read-only views of the consent module's state and buttons that overwrite
 * the stored answer. Both go through the manager's static methods, so nothing is cached here.
 */
#include "framework/consent/DataUsageConsentDebugger.h"

namespace QuorvaneGames::DataUsageConsent {

using Manager = DataUsageConsentManager;

void DataUsageConsentDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // The null setter makes the row read-only.
    AddRequiredView<UserResponse>("UserConsent", &Manager::UserConsent, nullptr, kFirstPriority + 5);
    AddRequiredView<UserAdTrackingState>("UserAdTracking", &Manager::UserAdTracking, nullptr, kFirstPriority + 6);
    AddRequiredView<bool>("IsGDPRRequired", &Manager::IsGDPRRequired, nullptr, kFirstPriority + 6);
    AddRequiredView<bool>("IsCCPARequired", &Manager::IsCCPARequired, nullptr, kFirstPriority + 7);
    AddRequiredView<bool>("GDPRFailure", &Manager::GDPRFailure, nullptr, kFirstPriority + 8);
}

void DataUsageConsentDebugger::InitializeOptionalParameters() {
    AddOptionalButton("SetUserConsentToYes", [] { Manager::SetUserConsent(UserResponse::Yes); });
    AddOptionalButton("SetUserConsentToNo", [] { Manager::SetUserConsent(UserResponse::No); });
    // Storing Unknown counts as no answer, so the next run of the manager's OnInitialize opens the
    // prompt again.
    AddOptionalButton("SetUserConsentToUnknown", [] { Manager::SetUserConsent(UserResponse::Unknown); });
}

}  // namespace QuorvaneGames::DataUsageConsent
