/*
 * Fills the consent prompt's labels from a data asset of its own. Initialize builds the helper and
 * picks a language, and OnLanguageChange then pulls each text through the localizer. The main
 * label is assembled from four texts and two settings, so it changes as a whole or not at all.
 */
#include "services/localization/DataConsentLocalizedView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/text/Text.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/logging/Logging.h"

namespace QuorvaneGames::DataUsageConsent {

namespace {

// {0} is the link's id and {1} the words shown for it.
constexpr std::string_view kHighlightFormat = "<link=\"{0}\"><color=#00C000><b>{1}</b></color></link>";

}  // namespace

void DataConsentLocalizedView::Describe(Engine::Fields<DataConsentLocalizedView>& fields) {
    using View = DataConsentLocalizedView;
    fields.Add("dataStore", &View::_dataStore).Required();
    fields.Add("ThanksForDownloadingText", &View::_thanksForDownloadingText).Required();
    fields.Add("DataConsentCheckText", &View::_dataConsentCheckText).Required();
    fields.Add("ConfirmAndPlayText", &View::_confirmAndPlayText).Required();
}

void DataConsentLocalizedView::Initialize() {
    _helper = std::make_unique<Localization::BasicLocalizeHelper>(_dataStore);
    // A plain pointer into the helper that this view owns, so it is valid only as long as _helper
    // is. It has to be set before the next line uses it.
    localizer = _helper.get();
    localizer->InitializeDefault();
}

void DataConsentLocalizedView::OnFontChange(const Engine::Ref<Engine::Font>& font) {
    for (const auto& text : {_thanksForDownloadingText, _dataConsentCheckText, _confirmAndPlayText})
        text->SetFont(font);
}

void DataConsentLocalizedView::OnLanguageChange() {
    // A missing key gives an empty string, which blanks this label.
    _thanksForDownloadingText->SetText(localizer->Get(Keys::ThanksForDownloading, ""));
    _confirmAndPlayText->SetText(localizer->Get(Keys::ConfirmAndPlay, ""));

    const std::string mainText = localizer->Get(Keys::DataConsentCheck, "");
    const std::string privacy = localizer->Get(Keys::DataConsentCheckPP, "");
    const std::string terms = localizer->Get(Keys::DataConsentCheckToS, "");
    const std::string paragraph = localizer->Get(Keys::DataConsentParagraph, "");
    // Unlike the two labels above, this one keeps its former text when a part is missing, so the
    // prompt does not show a sentence without its links.
    if (mainText.empty() || privacy.empty() || terms.empty() || paragraph.empty()) return;

    const auto config = DataUsageConsentManager::Config();
    try {
        // The arguments are numbered across paragraph and main text together: {0} is the privacy
        // link, {1} the terms link, {2} the company and {3} the age limit. The links are formatted
        // first and go in as finished arguments.
        _dataConsentCheckText->SetText(
            Engine::Format(paragraph + "\n\n" + mainText, Engine::Format(kHighlightFormat, "privacy", privacy),
                           Engine::Format(kHighlightFormat, "terms", terms),
                           config ? config->CompanyName : DataUsageConsentConfig::kDefaultCompanyName,
                           config ? config->AgeRestriction : DataUsageConsentConfig::kDefaultAgeRestriction));
    } catch (const Engine::FormatError&) {
        // The pattern comes from data, so a bad placeholder shows up only here. Format throws
        // before SetText is reached, and the label stays as it was.
        QuorvaneGames::Utilities::Extensions::Error(*this, "Format error in: " + mainText);
    }
}

}  // namespace QuorvaneGames::DataUsageConsent
