/*
 * Holds the application's one localization service and carries each language change through to
 * helpers and views. Registering the service starts the component, which picks the first language
 * from the preferences, the device or the config. A change stores the new code, lets the helpers
 * load it, and then leaves it to the service to raise the event when its texts can be read. The
 * event, the helper list and the code are kept outside the component.
 */
#include "services/localization/Polyglen.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "framework/logging/Logging.h"
#include "framework/modules/QGUtility.h"
#include "services/localization/DefaultLocalizeService.h"
#include "services/localization/LocalizationUtility.h"

namespace QuorvaneGames::Localization {

namespace {

using Engine::Slot;
using QuorvaneGames::Utilities::LogFlags;

/// What outlives the component, and is used before it exists.
struct Shared {
    Engine::Event<const std::string&> onLanguageChange;
    std::vector<Engine::Ref<BaseLocalizeHelper>> activeHelpers;
    std::string activeLanguageCode;
};

}  // namespace

void Polyglen::InjectDefault() {
    SetService("DefaultLocalizeService", std::make_unique<DefaultLocalizeService>());
}

void Polyglen::SetService(const std::string& name, std::unique_ptr<ILocalizeService> service) {
    Polyglen& polyglen = *Instance();
    if (polyglen._mainService) {
        return Logger().Error("Cannot register " + name + ", localization service has already been initialized.");
    }
    // Stored before Initialize, because OnInitialize fails without a service.
    polyglen._mainService = std::move(service);
    Logger().Debug(name + " is registered as sole service Polyglen");
    polyglen.Initialize();
}

Engine::Ref<LanguageConfig> Polyglen::Config() {
    return Fenwark::QGUtility::LoadConfig<LanguageConfig>();
}

LogFlags Polyglen::LogLevel() {
    // Without a config nothing is filtered out.
    return Config() ? Config()->LogLevel : LogFlags::All;
}

const std::string& Polyglen::ActiveLanguageCode() {
    return Slot<Shared>().activeLanguageCode;
}

Engine::Ref<Engine::Font> Polyglen::SpecialFont() {
    const Engine::Locale* locale = Config() ? Config()->GetLocale(ActiveLanguageCode()) : nullptr;
    // A code without a locale gives no font at all, not even the default one.
    if (!locale) return {};
    const auto special = Config()->SpecialFonts.find(locale->englishName);
    return special == Config()->SpecialFonts.end() ? Config()->DefaultFont : special->second;
}

void Polyglen::InitializeDefault() {
    const std::string& system = Slot<Engine::Device>().language;
    // If the device reports fr and the config has no such locale, the fallback is the default
    // code, such as en. A stored choice goes before either.
    const std::string fallback = Config()->GetLocale(system) ? system : Config()->DefaultLanguageCode;
    ChangeLanguageByCode(Slot<Engine::Preferences>().GetString(LocalizationUtility::PrefActiveLanguage, fallback));
}

bool Polyglen::ChangeLanguageByCode(const std::string& languageCode) {
    if (!Config()->GetLocale(languageCode)) {
        Logger().Error("Cannot find a " + languageCode + " in existing locales.");
        return false;
    }
    InvokeLanguageChange(languageCode);
    return true;
}

void Polyglen::InvokeLanguageChange() {
    // Raised with a copy, so that a listener that changes the language does not alter the text the
    // remaining listeners get.
    OnLanguageChange().Raise(std::string(ActiveLanguageCode()));
}

Engine::Event<const std::string&>& Polyglen::OnLanguageChange() {
    return Slot<Shared>().onLanguageChange;
}

std::vector<Engine::Ref<BaseLocalizeHelper>>& Polyglen::ActiveHelpers() {
    return Slot<Shared>().activeHelpers;
}

void Polyglen::OnInitialize(Fenwark::ResultCallback setResult) {
    if (IsReady()) return;
    if (!Config()) Logger().Error("LanguageConfig does not exist.");
    if (!Config() || !_mainService) return setResult(Fenwark::InitializationResult::FailedToInitialize);

    // True only while the marker is missing, so old copies are cleared once. The marker is set
    // last, after the folder has been made again.
    if (!LocalizationUtility::IsFirstLangInitialization()) {
        std::error_code overwrittenByTheNextCopy;
        // The error code overload keeps a failed removal from throwing and stopping the start.
        std::filesystem::remove_all(LocalizationUtility::PersistentLanguagesFolder(), overwrittenByTheNextCopy);
        LocalizationUtility::CheckRootDirectory();
        LocalizationUtility::SetIsFirstLangInitialization(true);
    }
    // Set before the first language is chosen, so that messages from that choice already follow
    // the configured level.
    Logger().Flags = LogLevel();
    InitializeDefault();
    setResult(Fenwark::InitializationResult::Initialized);
}

void Polyglen::InvokeLanguageChange(const std::string& newLanguage) {
    // The code is stored before the helpers run, so they can already read the new one. Asking for
    // the active language again, say en after en, ends here without a reload or an event.
    if (std::exchange(Slot<Shared>().activeLanguageCode, newLanguage) == newLanguage) return;
    // Goes through a copy, because a helper made or removed during Change would alter the list
    // under the loop.
    for (const Engine::Ref<BaseLocalizeHelper>& helper : std::vector(ActiveHelpers())) {
        if (helper) helper->Change(newLanguage);
    }
    if (ILocalizeService* service = Instance()->MainService()) service->InvokeLanguageChangeWhenReady();
}

QuorvaneGames::Utilities::Logger& Polyglen::Logger() {
    return QuorvaneGames::Utilities::Logging::GetLogger("Polyglen");
}

}  // namespace QuorvaneGames::Localization
