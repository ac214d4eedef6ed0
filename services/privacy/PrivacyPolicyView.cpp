/*
 * Fills a popup with a heading and markdown, and closes it in two steps. A click reaches Close,
 * which starts the animation; OnClosed then destroys the object.
 */
#include "services/privacy/PrivacyPolicyView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/MarkdownView.h"

namespace QuorvaneGames::PrivacyPolicyPopup {

void PrivacyPolicyView::Describe(Engine::Fields<PrivacyPolicyView>& fields) {
    fields.Base<PopupView>();
    fields.Add("title", &PrivacyPolicyView::_title).Required();
    fields.Add("markdownRenderer", &PrivacyPolicyView::_markdownRenderer).Required();
    fields.Add("closeButton", &PrivacyPolicyView::_closeButton).Required();
    // Registered by name so that the animation's event can reach it; without that call the popup
    // would never be destroyed.
    fields.Method("OnClosed", &PrivacyPolicyView::OnClosed);
}

const std::string& PrivacyPolicyView::Title() const {
    return _title->GetText();
}

void PrivacyPolicyView::SetTitle(std::string_view title) {
    _title->SetText(title);
}

const std::string& PrivacyPolicyView::Text() const {
    return _markdownRenderer->Source();
}

void PrivacyPolicyView::SetText(std::string_view markdown) {
    _markdownRenderer->SetSource(markdown);
}

// Unsubscribing first means that a second click during the animation cannot fire the closing
// trigger again.
void PrivacyPolicyView::Close() {
    _closeButton->onClick.Unsubscribe({this, &PrivacyPolicyView::Close});
    PlayClosing();
}

void PrivacyPolicyView::OnCreate() {
    _closeButton->onClick.Subscribe({this, &PrivacyPolicyView::Close});
}

}  // namespace QuorvaneGames::PrivacyPolicyPopup
