/*
 * Handles the first close of the prompt: it tells the view, if there is one, and then raises the
 * channel.
 */
#include "game/progression/publisher/PrivacyPolicyUI.h"

#include "engine/assets/Fields.h"
#include "framework/consent/ConsentPromptViewBase.h"

namespace Tarnholt::Integration::PrivacyPolicy {

void PrivacyPolicyUI::Describe(Engine::Fields<PrivacyPolicyUI>& fields) {
    fields.Add("_onPrivacyClosed", &PrivacyPolicyUI::_onPrivacyClosed).Required();
    fields.Method("OnClose", &PrivacyPolicyUI::OnClose);
}

void PrivacyPolicyUI::OnClose() {
    // The flag is set before the calls below, so a call they cause returns here too.
    if (std::exchange(_isDone, true)) return;
    if (const auto view = GetComponent<QuorvaneGames::DataUsageConsent::ConsentPromptViewBase>())
        view->OnPromptDismissed();
    _onPrivacyClosed->RaiseEvent();
}

}  // namespace Tarnholt::Integration::PrivacyPolicy
