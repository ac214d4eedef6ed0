#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Http.h"
#include "framework/modules/Module.h"
#include "services/privacy/PrivacyPolicyConfig.h"

namespace QuorvaneGames::PrivacyPolicyPopup {

class PrivacyPolicyDebugger;

/// Downloads the privacy policy and the terms at start, and shows either in a popup. A failed download keeps the
/// built-in text; only the time-out fails the start.
class PrivacyPolicy final : public Fenwark::Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();

    static const std::string& PrivacyPolicyText() { return Config()->privacyPolicyText; }
    static const std::string& TermsAndConditionsText() { return Config()->termsAndConditions; }
    static void ShowPrivacyPopup() { Show("Privacy Policy", PrivacyPolicyText()); }
    static void ShowTermsAndConditions() { Show("Terms & Conditions", TermsAndConditionsText()); }

private:
    /// None for a blank address.
    using Download = std::optional<Engine::Pending<Engine::HttpResponse>>;

    void OnInitialize(Fenwark::ResultCallback setResult) override;
    static Download FetchRequestFromUrl(const std::string& url);
    Engine::Routine InitializeRoutine();
    Engine::Routine Receive(Download download, std::string* text, std::string_view invalidLine,
                            std::string_view failedLine);
    void OnTimeout();
    void Finish(Fenwark::InitializationResult result);
    static void Show(std::string_view title, std::string_view markdown);

    Engine::RoutineHandle _initRoutine;
    Fenwark::ResultCallback _initResult;
};

}  // namespace QuorvaneGames::PrivacyPolicyPopup
