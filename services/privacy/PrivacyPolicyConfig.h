#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/modules/ModuleConfig.h"

namespace Engine {
class Template;
}

namespace QuorvaneGames::PrivacyPolicyPopup {

class PrivacyPolicyConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<PrivacyPolicyConfig>& fields);

    bool InternetRequired() const override { return true; }

    /// Seconds of real time for both downloads together.
    float requestTimeout = 2.5F;
    // The root of each carries a `PrivacyPolicyView`.
    Engine::Ref<Engine::Template> portraitTemplate;
    Engine::Ref<Engine::Template> wideScreenTemplate;
    std::string privacyPolicyUrl;
    std::string termsAndConditionsUrl;
    // Markdown. A download replaces each for the rest of the run.
    std::string privacyPolicyText;
    std::string termsAndConditions;

private:
    void Check(const Engine::Reader& reader) override;
};

}  // namespace QuorvaneGames::PrivacyPolicyPopup
