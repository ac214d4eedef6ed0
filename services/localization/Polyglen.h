#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/Logger.h"
#include "framework/start/SingletonBehaviour.h"
#include "services/localization/BaseLocalizeHelper.h"
#include "services/localization/LanguageConfig.h"

namespace QuorvaneGames::Localization {

/// Chooses the application's language, and tells every helper and view when it changes. It starts with its service,
/// before the first scene.
class Polyglen final : public Fenwark::AsyncSingletonBehaviour<Polyglen> {
public:
    /// Load-time hook, before the first scene.
    static void InjectDefault();
    /// Takes the one service and starts. A second one is refused.
    static void SetService(const std::string& name, std::unique_ptr<ILocalizeService> service);

    /// Empty when the asset is missing.
    static Engine::Ref<LanguageConfig> Config();
    static QuorvaneGames::Utilities::LogFlags LogLevel();
    ILocalizeService* MainService() const { return _mainService.get(); }
    LanguageConfig::LocaleList ActiveLocales() const { return Config()->ActiveLocales(); }
    /// As it was asked for, even if the helpers fell back to the default language. Empty before the first choice.
    static const std::string& ActiveLanguageCode();
    /// The active language's own font, else the default one, which may be none.
    static Engine::Ref<Engine::Font> SpecialFont();

    /// Changes to the language chosen earlier, else to the system's if the game knows it, else to the default one.
    static void InitializeDefault();
    /// False, with an error line, for a code that no locale has.
    static bool ChangeLanguageByCode(const std::string& languageCode);
    /// Raises `OnLanguageChange`.
    static void InvokeLanguageChange();

    /// Gives the new code, once every helper serves its texts.
    static Engine::Event<const std::string&>& OnLanguageChange();
    /// In the order of their making.
    static std::vector<Engine::Ref<BaseLocalizeHelper>>& ActiveHelpers();

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    static void InvokeLanguageChange(const std::string& newLanguage);
    static QuorvaneGames::Utilities::Logger& Logger();

    std::unique_ptr<ILocalizeService> _mainService;
};

}  // namespace QuorvaneGames::Localization
