/*
 * Sets a view up on its first enabling, then brings it up to date with the active language each
 * time it is enabled and at each later change.
 */
#include "services/localization/LocalizedViewBase.h"

#include "framework/logging/Logging.h"
#include "services/localization/Polyglen.h"

namespace QuorvaneGames::Localization {

void LocalizedViewBase::OnEnable() {
    if (!std::exchange(_isInitialized, true)) Initialize();
    if (!localizer) return QuorvaneGames::Utilities::Extensions::Error(*this, "localizer is null.");
    Listen(Polyglen::OnLanguageChange(), &LocalizedViewBase::CheckLanguageChange);
    // Catches up with a change that came while the view was disabled.
    CheckLanguageChange(localizer->ActiveLanguage());
}

void LocalizedViewBase::CheckLanguageChange(const std::string& newLanguage) {
    activeLanguage = newLanguage;
    OnLanguageChange();
    // Without a font the view keeps the one it has.
    if (const auto font = Polyglen::SpecialFont()) OnFontChange(font);
}

}  // namespace QuorvaneGames::Localization
