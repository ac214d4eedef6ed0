#pragma once

#include "engine/scene/Component.h"

namespace QuorvaneGames::DataUsageConsent {

class DataUsageConsentConfig;

/// The component at the root of the consent prompt. Start-up waits until it is dismissed.
class ConsentPromptViewBase : public Engine::Component {
public:
    /// Called once, right after the prompt has been made.
    virtual void Set(const Engine::Ref<DataUsageConsentConfig>& config) = 0;

    /// Set by the module, which then reports and destroys the prompt.
    Engine::Action OnPromptDismissed;

protected:
    void NotifyPromptDismissed() const { OnPromptDismissed(); }
};

}  // namespace QuorvaneGames::DataUsageConsent
