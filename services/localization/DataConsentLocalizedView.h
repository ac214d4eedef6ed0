#pragma once

#include <memory>
#include <string_view>

#include "services/localization/BasicLocalizeHelper.h"
#include "services/localization/LocalizedViewBase.h"

namespace Engine {
class Text;
}

namespace QuorvaneGames::DataUsageConsent {

/// The consent prompt's texts, with its links, the company's name and the age limit filled in.
class DataConsentLocalizedView final : public Localization::LocalizedViewBase {
public:
    struct Keys {
        static constexpr std::string_view ThanksForDownloading = "ThanksForDownloading";
        static constexpr std::string_view DataConsentParagraph = "DataConsentParagraph";
        static constexpr std::string_view DataConsentCheck = "DataConsentCheck";
        static constexpr std::string_view DataConsentCheckPP = "DataConsentCheckPP";
        static constexpr std::string_view DataConsentCheckToS = "DataConsentCheckToS";
        static constexpr std::string_view ConfirmAndPlay = "ConfirmAndPlay";
        // Nothing reads these two: the links take their words from the texts above.
        static constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
        static constexpr std::string_view TermsOfService = "TermsOfService";
    };

    static void Describe(Engine::Fields<DataConsentLocalizedView>& fields);

private:
    void Initialize() override;
    void OnFontChange(const Engine::Ref<Engine::Font>& font) override;
    void OnLanguageChange() override;

    Engine::Ref<Localization::BaseDataStore> _dataStore;
    Engine::Ref<Engine::Text> _thanksForDownloadingText;
    Engine::Ref<Engine::Text> _dataConsentCheckText;
    Engine::Ref<Engine::Text> _confirmAndPlayText;
    std::unique_ptr<Localization::BasicLocalizeHelper> _helper;
};

}  // namespace QuorvaneGames::DataUsageConsent
