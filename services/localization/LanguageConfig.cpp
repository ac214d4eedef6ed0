/*
 * Resolves the language codes of a config asset to locale records, finds locales by code or
 * English name, and keeps the activity settings in line with them. OnLoad fills the locale list
 * from the loaded codes, and the lookups, Validate and Check all work from that list. Validate
 * repairs the settings in place, and Check uses this repair to tell whether the file was already
 * right.
 */
#include "services/localization/LanguageConfig.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Font.h"
#include "services/localization/DataUtility.h"
#include "services/localization/LocaleNames.h"
#include "services/localization/LocalizationUtility.h"

namespace QuorvaneGames::Localization::inline Scriptables {

namespace {

// Compares the chosen member exactly and in list order, so among duplicates the first locale wins.
const Engine::Locale* FindBy(const LanguageConfig::LocaleList& locales, std::string_view Engine::Locale::*member,
                             std::string_view wanted) {
    const auto found = std::ranges::find(locales, wanted, member);
    return found == locales.end() ? nullptr : *found;
}

}  // namespace

void LanguageConfig::Describe(Engine::Fields<LanguageConfig>& fields) {
    fields.Add("LogLevel", &LanguageConfig::LogLevel);
    fields.Add("locales", &LanguageConfig::_localeCodes);
    fields.Add("ActiveLocaleSettings", &LanguageConfig::ActiveLocaleSettings);
    fields.Add("SpecialFonts", &LanguageConfig::SpecialFonts);
    fields.Add("Md5Hashes", &LanguageConfig::Md5Hashes);
    fields.Add("DefaultFont", &LanguageConfig::DefaultFont);
    fields.Add("DefaultLanguage", &LanguageConfig::DefaultLanguage);
    fields.Add("DefaultLanguageCode", &LanguageConfig::DefaultLanguageCode);
}

LanguageConfig::LocaleList LanguageConfig::ActiveLocales() const {
    LocaleList active = _locales;
    // With locales English, French and German, and settings English true and French false, only
    // English stays: French is off and German has no entry.
    std::erase_if(active, [this](const Engine::Locale* locale) {
        const auto setting = ActiveLocaleSettings.find(locale->englishName);
        return setting == ActiveLocaleSettings.end() || !setting->second;
    });
    return active;
}

const Engine::Locale* LanguageConfig::GetLocale(std::string_view code) const {
    return FindBy(_locales, &Engine::Locale::code, code);
}

const Engine::Locale* LanguageConfig::GetLocaleByName(std::string_view name) const {
    return FindBy(_locales, &Engine::Locale::englishName, name);
}

void LanguageConfig::AddLocale(const Engine::Locale& locale) {
    // An existing entry is left as it is, so Validate can call this for each locale without
    // switching off an active one.
    ActiveLocaleSettings.emplace(locale.englishName, false);
}

bool LanguageConfig::RemoveLocale(const Engine::Locale& locale) {
    // Only the setting goes. The locale stays in the list, so the next Validate enters it again as
    // inactive.
    return ActiveLocaleSettings.erase(Extensions::Name(&locale)) > 0;
}

void LanguageConfig::Validate() {
    const Engine::Locale* fallback = GetLocaleByName(DefaultLanguage);
    validationError = fallback ? "" : "Default Language Does Not Exist!";
    // Without a known default language the code and the settings stay as they were.
    if (!fallback) return;
    DefaultLanguageCode = fallback->code;

    // Names that match no locale go first, then missing ones come in. With locales English and
    // French, settings of English true and Latin true become English true and French false.
    std::erase_if(ActiveLocaleSettings, [this](const auto& setting) { return !GetLocaleByName(setting.first); });
    for (const Engine::Locale* locale : _locales) AddLocale(*locale);
    for (const auto& [name, font] : SpecialFonts) {
        if (!GetLocaleByName(name)) validationError += "Font " + name + " does not exist" + '\n';
    }
    // The loop over the locales has already given the default language an entry, so the warning
    // appears only if that entry was false.
    if (!std::exchange(ActiveLocaleSettings[DefaultLanguage], true))
        Engine::LogWarning("Default Language Set to Active.");
}

std::vector<std::string> LanguageConfig::LanguageNames() const {
    // Sized beforehand, because transform writes over existing elements and does not append.
    std::vector<std::string> names(_locales.size());
    std::ranges::transform(_locales, names.begin(), &Extensions::Name);
    return names;
}

void LanguageConfig::OnLoad(const Engine::Reader& reader) {
    for (const std::string& code : _localeCodes) {
        const Engine::Locale* locale = Engine::Locale::Find(code);
        locale ? _locales.push_back(locale) : reader.At("locales").Expected("the code of a language", code);
    }
}

void LanguageConfig::Check(const Engine::Reader& reader) {
    // The game does not validate, so the file must already say what the validation would make of it.
    const std::string writtenCode = DefaultLanguageCode;
    // Copied before Validate changes the settings in place, or there would be nothing left to
    // compare.
    const auto writtenSettings = ActiveLocaleSettings;
    Validate();
    if (!validationError.empty()) reader.Fail(validationError);
    if (writtenCode != DefaultLanguageCode) reader.At("DefaultLanguageCode").Expected(DefaultLanguageCode, writtenCode);
    if (writtenSettings != ActiveLocaleSettings) {
        reader.At("ActiveLocaleSettings").Fail("expected one entry for each locale, with the default language active");
    }
    for (const auto& [code, listed] : Md5Hashes) {
        // Hashes the packaged file, not the device's copy.
        const std::string actual = DataUtility::Md5(LocalizationUtility::LocalLanguageFilePath(code));
        if (actual != listed) {
            reader.At("Md5Hashes").At(code).Expected(actual.empty() ? "a language that has a file" : actual, listed);
        }
    }
}

}  // namespace QuorvaneGames::Localization::inline Scriptables
