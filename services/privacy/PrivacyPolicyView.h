#pragma once

#include <string>
#include <string_view>

#include "services/popups/PopupView.h"

namespace Engine {
class Button;
class MarkdownView;
class Text;
}  // namespace Engine

namespace QuorvaneGames::PrivacyPolicyPopup {

/// A heading and a scrolling markdown text.
class PrivacyPolicyView final : public PopupView {
public:
    static void Describe(Engine::Fields<PrivacyPolicyView>& fields);

    const std::string& Title() const;
    void SetTitle(std::string_view title);
    const std::string& Text() const;
    void SetText(std::string_view markdown);

    void Close();
    /// The closing animation's last event.
    void OnClosed() { Owner().Destroy(); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::MarkdownView> _markdownRenderer;
    Engine::Ref<Engine::Button> _closeButton;
};

}  // namespace QuorvaneGames::PrivacyPolicyPopup
