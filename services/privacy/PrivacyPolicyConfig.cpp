/*
 * Maps the settings of the legal-text popup to their asset names and checks the two popup
 * templates when the asset is verified.
 */
#include "services/privacy/PrivacyPolicyConfig.h"

#include "engine/assets/Fields.h"
#include "services/privacy/PrivacyPolicyView.h"

namespace QuorvaneGames::PrivacyPolicyPopup {

void PrivacyPolicyConfig::Describe(Engine::Fields<PrivacyPolicyConfig>& fields) {
    using Config = PrivacyPolicyConfig;
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &Config::Enabled);
    fields.Add("LogFlags", &Config::LogFlags);
    fields.Add("requestTimeout", &Config::requestTimeout);
    fields.Add("portraitTemplate", &Config::portraitTemplate);
    fields.Add("wideScreenTemplate", &Config::wideScreenTemplate);
    fields.Add("privacyPolicyUrl", &Config::privacyPolicyUrl);
    fields.Add("termsAndConditionsUrl", &Config::termsAndConditionsUrl);
    fields.Add("privacyPolicyText", &Config::privacyPolicyText);
    fields.Add("termsAndConditions", &Config::termsAndConditions);
}

// Show may pick either template and uses the view on its root without a null test, so both must
// pass here. Passing reader.At with the field's name ties a failure to the template that caused
// it.
void PrivacyPolicyConfig::Check(const Engine::Reader& reader) {
    CheckPopupTemplate<PrivacyPolicyView>(portraitTemplate, reader.At("portraitTemplate"));
    CheckPopupTemplate<PrivacyPolicyView>(wideScreenTemplate, reader.At("wideScreenTemplate"));
}

}  // namespace QuorvaneGames::PrivacyPolicyPopup
