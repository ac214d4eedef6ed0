#pragma once

#include <string>

#include "engine/core/Object.h"
#include "services/localization/ILocalizeHelper.h"

namespace QuorvaneGames::Localization::inline Helpers {

/// Follows `Polyglen`'s language for as long as it lives, and stores its choice for the next launch.
class BaseLocalizeHelper : public Engine::Object, public virtual ILocalizeHelper {
public:
    BaseLocalizeHelper();

    const std::string& ActiveLanguage() const final { return _activeLanguage; }
    void InitializeDefault() override;
    /// A language that is not active gives way to the default one, with a warning.
    void Change(std::string newLanguage) final;
    void ChangeBySystemLanguage(const Engine::Locale& systemLanguage) final {
        Change(std::string(systemLanguage.code));
    }
    std::string Get(std::string_view key, std::string_view fallback) const final;

    /// A language is being loaded, and no other change is taken.
    bool IsBusy() const { return _busy; }

protected:
    /// The texts are in place when it returns.
    virtual void LoadData(const std::string& /*targetLanguageCode*/) {}
    virtual void UnloadData() {}
    void SetActiveLanguage(const std::string& code);

private:
    std::string _activeLanguage;
    bool _busy = false;
};

}  // namespace QuorvaneGames::Localization::inline Helpers
