#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Codec.h"
#include "engine/platform/Locale.h"
#include "framework/logging/LogFlags.h"

namespace Engine {
class Font;
}

namespace QuorvaneGames::Localization::inline Scriptables {

/// The languages that the game knows. Languages go by their English names here, and by their codes in the hashes.
class LanguageConfig final : public Engine::Asset {
public:
    using LocaleList = std::vector<const Engine::Locale*>;

    static void Describe(Engine::Fields<LanguageConfig>& fields);

    const LocaleList& Locales() const { return _locales; }
    /// Those that may be chosen. One that `ActiveLocaleSettings` does not list is not among them.
    LocaleList ActiveLocales() const;
    // Each gives null when there is none.
    const Engine::Locale* GetLocale(std::string_view code) const;
    const Engine::Locale* GetLocaleByName(std::string_view name) const;

    /// Lists the locale in `ActiveLocaleSettings`, as inactive, unless it is there.
    void AddLocale(const Engine::Locale& locale);
    bool RemoveLocale(const Engine::Locale& locale);

    /// Derives the default code, brings `ActiveLocaleSettings` in line with the locales, and leaves what is wrong in
    /// `validationError`.
    void Validate();
    /// What `DefaultLanguage` may be.
    std::vector<std::string> LanguageNames() const;

    QuorvaneGames::Utilities::LogFlags LogLevel =
        QuorvaneGames::Utilities::LogFlags::Warning | QuorvaneGames::Utilities::LogFlags::Error;
    std::map<std::string, bool, std::less<>> ActiveLocaleSettings;
    std::map<std::string, Engine::Ref<Engine::Font>, std::less<>> SpecialFonts;
    /// Of each packaged language file. A changed hash replaces the device's copy.
    std::map<std::string, std::string, std::less<>> Md5Hashes;
    Engine::Ref<Engine::Font> DefaultFont;
    std::string DefaultLanguage = "English";
    std::string DefaultLanguageCode = "en";
    std::string validationError;

private:
    void OnLoad(const Engine::Reader& reader) override;
    void Check(const Engine::Reader& reader) override;

    std::vector<std::string> _localeCodes;
    LocaleList _locales;
};

}  // namespace QuorvaneGames::Localization::inline Scriptables
