/*
 * Fills in the consent prompt, opens the policy links and records agreement. The button stores Yes
 * and starts the closing animation; the animation's end calls OnClose, which tells the manager to
 * destroy the prompt and report.
 */
#include "framework/consent/DetailedConsentView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/AppInfo.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "framework/consent/DataUsageConsentManager.h"

namespace QuorvaneGames::DataUsageConsent {
namespace {

constexpr std::string_view kCloseParameter = "close";

}  // namespace

void DetailedConsentView::Describe(Engine::Fields<DetailedConsentView>& fields) {
    fields.Add("popupAnimator", &DetailedConsentView::_popupAnimator).Required();
    fields.Add("thanksForDownloadingText", &DetailedConsentView::_thanksForDownloadingText).Required();
    fields.Add("consentText", &DetailedConsentView::_consentText).Required();
    fields.Add("okButton", &DetailedConsentView::_okButton).Required();
    // Registered by name so that the template can call it. Without that call the prompt is never
    // dismissed and start-up keeps waiting.
    fields.Method("OnClose", &DetailedConsentView::OnClose);
}

void DetailedConsentView::Check(const Engine::Reader& reader) {
    // OnOkClick sets this parameter by name, so its presence and kind are checked here, before a
    // click depends on it.
    _popupAnimator->CheckParameter(kCloseParameter, Engine::ParameterKind::Bool, reader);
}

void DetailedConsentView::Set(const Engine::Ref<DataUsageConsentConfig>& config) {
    _config = config;
    // The label's own text serves as the format string and is overwritten by the result, so this
    // works for one call only.
    _thanksForDownloadingText->SetText(
        Engine::Format(_thanksForDownloadingText->GetText(), Engine::Slot<Engine::AppInfo>().productName));
    Listen(_okButton->onClick, &DetailedConsentView::OnOkClick);
}

void DetailedConsentView::OnOkClick() {
    // Saved before the animation starts, so the answer is kept even if the game quits while the
    // prompt is closing.
    DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
    _popupAnimator->SetBool(kCloseParameter, true);
}

void DetailedConsentView::OnPointerClick(const Engine::PointerEvent& eventData) {
    // A press outside the links gives no value, which equals neither name, so nothing opens.
    const std::optional<std::string> link = _consentText->LinkAt(eventData.pressPosition);
    if (link == "privacy") Engine::Slot<Engine::AddressOpener>().Open(_config->PrivacyPolicyURL);
    if (link == "terms") Engine::Slot<Engine::AddressOpener>().Open(_config->TermsAndConditionsURL);
}

}  // namespace QuorvaneGames::DataUsageConsent
