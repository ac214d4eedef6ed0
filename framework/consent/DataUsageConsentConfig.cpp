/*
 * Binds the names used in configuration data to the members of the two consent settings types. The
 * names are spelled independently of the members, so renaming a member leaves the data's keys
 * alone, while changing a string here changes the key.
 */
#include "framework/consent/DataUsageConsentConfig.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

namespace QuorvaneGames::DataUsageConsent {

void GoogleUmpConfig::Describe(Engine::Fields<GoogleUmpConfig>& fields) {
    fields.Add("tagForUnderAgeOfConsent", &GoogleUmpConfig::tagForUnderAgeOfConsent);
    fields.Add("debugGeography", &GoogleUmpConfig::debugGeography);
    fields.Add("testDeviceIds", &GoogleUmpConfig::testDeviceIds);
}

void DataUsageConsentConfig::Describe(Engine::Fields<DataUsageConsentConfig>& fields) {
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &DataUsageConsentConfig::Enabled);
    fields.Add("LogFlags", &DataUsageConsentConfig::LogFlags);
    // Required because ContinueWithUserResponse instantiates the template without testing for
    // null.
    fields.Add("promptTemplate", &DataUsageConsentConfig::PromptTemplate).Required();
    fields.Add("_ageRestriction", &DataUsageConsentConfig::AgeRestriction);
    fields.Add("_companyName", &DataUsageConsentConfig::CompanyName);
    fields.Add("_privacyPolicyURL", &DataUsageConsentConfig::PrivacyPolicyURL);
    fields.Add("_termsAndConditionsURL", &DataUsageConsentConfig::TermsAndConditionsURL);
    // The member is optional, so absent settings stay distinct from settings that hold the
    // defaults.
    fields.Add("umpConfig", &DataUsageConsentConfig::UmpConfig);
    fields.Add("usageDescription", &DataUsageConsentConfig::UsageDescription);
    fields.Add("geolocationHost", &DataUsageConsentConfig::GeolocationHost).Required();
}

}  // namespace QuorvaneGames::DataUsageConsent
