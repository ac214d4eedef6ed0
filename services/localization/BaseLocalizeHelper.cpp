/*
 * Takes a language change from request to stored preference. Change settles on an active locale,
 * has the subclass load its texts through LoadData, and only then records the new code, so
 * ActiveLanguage still gives the former one during the load.
 */
#include "services/localization/BaseLocalizeHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "framework/logging/Logging.h"
#include "services/localization/LocalizationUtility.h"
#include "services/localization/Polyglen.h"

namespace QuorvaneGames::Localization::inline Helpers {

using Engine::Slot;
using LocalizationUtility::PrefActiveLanguage;

BaseLocalizeHelper::BaseLocalizeHelper() {
    Polyglen::ActiveHelpers().emplace_back(this);
}

void BaseLocalizeHelper::InitializeDefault() {
    // The device's language is only the fallback for a launch with no stored choice.
    Change(Slot<Engine::Preferences>().GetString(PrefActiveLanguage, Slot<Engine::Device>().language));
}

void BaseLocalizeHelper::Change(std::string newLanguage) {
    // An empty code goes on even when no language is set yet, so that a first call can still end
    // at the default.
    if (newLanguage == _activeLanguage && !newLanguage.empty()) return;
    const LanguageConfig& config = *Polyglen::Config();
    if (std::ranges::count(config.ActiveLocales(), newLanguage, &Engine::Locale::code) == 0) {
        QuorvaneGames::Utilities::Extensions::Warning(*this, "Selected Language " + newLanguage +
                                                                 " is not among active locales, resetting to default " +
                                                                 config.DefaultLanguageCode + ".");
        // With en and de active and en the default, a request for fr loads en.
        newLanguage = config.DefaultLanguageCode;
    }
    // A call made from within LoadData ends here, and its request is dropped, not queued.
    if (std::exchange(_busy, true)) return;
    Engine::Guarded([&] { LoadData(newLanguage); });
    _busy = false;
    SetActiveLanguage(newLanguage);
}

std::string BaseLocalizeHelper::Get(std::string_view key, std::string_view fallback) const {
    std::string text;
    return TryGet(key, text) ? text : std::string(fallback);
}

void BaseLocalizeHelper::SetActiveLanguage(const std::string& code) {
    // The exchange yields the former code, so the preference is written only on a real change.
    if (std::exchange(_activeLanguage, code) != code) Slot<Engine::Preferences>().SetString(PrefActiveLanguage, code);
}

}  // namespace QuorvaneGames::Localization::inline Helpers
