#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Locale.h"

namespace QuorvaneGames::Localization::inline Models {

/// Turns a key into the text of the active language. Languages go by their codes.
class ILocalizeHelper {
public:
    virtual ~ILocalizeHelper() = default;

    virtual const std::string& ActiveLanguage() const = 0;
    /// Changes to the language chosen earlier, else to the system's.
    virtual void InitializeDefault() = 0;
    virtual void Change(std::string activeLanguage) = 0;
    virtual void ChangeBySystemLanguage(const Engine::Locale& systemLanguage) = 0;
    virtual std::string Get(std::string_view key, std::string_view fallback) const = 0;
    virtual bool TryGet(std::string_view key, std::string& value) const = 0;
};

/// The one helper that serves the whole application.
class ILocalizeService : public virtual ILocalizeHelper {
public:
    /// Calls `Polyglen::InvokeLanguageChange` once the new language's texts can be read.
    virtual void InvokeLanguageChangeWhenReady() = 0;
};

}  // namespace QuorvaneGames::Localization::inline Models
