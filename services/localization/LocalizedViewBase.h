#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/localization/ILocalizeHelper.h"

namespace Engine {
class Font;
}

namespace QuorvaneGames::Localization {

/// A view that follows the language while it is enabled.
class LocalizedViewBase : public Engine::Component {
protected:
    /// Runs once, when first enabled, and must set `localizer`.
    virtual void Initialize() = 0;
    virtual void OnFontChange(const Engine::Ref<Engine::Font>& newFont) = 0;
    virtual void OnLanguageChange() = 0;

    ILocalizeHelper* localizer = nullptr;
    std::string activeLanguage;

private:
    void OnEnable() override;
    void CheckLanguageChange(const std::string& newLanguage);

    bool _isInitialized = false;
};

}  // namespace QuorvaneGames::Localization
