#pragma once

#include "engine/ui/Pointer.h"
#include "framework/consent/ConsentPromptViewBase.h"

namespace Engine {
class Animator;
class Button;
class Text;
}  // namespace Engine

namespace QuorvaneGames::DataUsageConsent {

/// The consent prompt: a text with links to the policies, and a button that agrees and plays the closing animation.
class DetailedConsentView final : public ConsentPromptViewBase, public Engine::PressHandler {
public:
    static void Describe(Engine::Fields<DetailedConsentView>& fields);

    void Set(const Engine::Ref<DataUsageConsentConfig>& config) override;
    /// The template binds it to the end of the closing animation.
    void OnClose() { NotifyPromptDismissed(); }

private:
    void Check(const Engine::Reader& reader) override;
    void OnPointerClick(const Engine::PointerEvent& eventData) override;
    void OnOkClick();

    Engine::Ref<Engine::Animator> _popupAnimator;
    Engine::Ref<Engine::Text> _thanksForDownloadingText;
    Engine::Ref<Engine::Text> _consentText;
    Engine::Ref<Engine::Button> _okButton;
    Engine::Ref<DataUsageConsentConfig> _config;
};

}  // namespace QuorvaneGames::DataUsageConsent
