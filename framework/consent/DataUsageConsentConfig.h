#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/modules/ModuleConfig.h"

namespace Engine {
class Template;
}

namespace QuorvaneGames::DataUsageConsent {

enum class UmpDebugGeography : std::uint8_t { Disabled, EEA, NotEEA };

/// Settings of a vendor's consent form, which this platform does not show.
struct GoogleUmpConfig {
    static void Describe(Engine::Fields<GoogleUmpConfig>& fields);

    bool tagForUnderAgeOfConsent = false;
    UmpDebugGeography debugGeography = UmpDebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

/// The settings of the consent module.
class DataUsageConsentConfig final : public Fenwark::ModuleConfig {
public:
    enum class Area { Safe, EuropeEconomicArea, California };

    static constexpr int kDefaultAgeRestriction = 16;
    static constexpr const char* kDefaultCompanyName = "Quorvane Games";

    static void Describe(Engine::Fields<DataUsageConsentConfig>& fields);

    bool InternetRequired() const override { return false; }

    /// Its root carries a `ConsentPromptViewBase`.
    Engine::Ref<Engine::Template> PromptTemplate;
    int AgeRestriction = kDefaultAgeRestriction;
    std::string CompanyName = kDefaultCompanyName;
    std::string PrivacyPolicyURL;
    std::string TermsAndConditionsURL;
    std::optional<GoogleUmpConfig> UmpConfig;
    std::string UsageDescription = "Your data will only be used to deliver personalized ads and content to you";
    /// The address that the geolocation path is appended to.
    std::string GeolocationHost;
};

}  // namespace QuorvaneGames::DataUsageConsent
