#pragma once

#include <map>
#include <string>

#include "engine/assets/Codec.h"
#include "framework/events/Subject.h"
#include "framework/logging/Logger.h"
#include "services/localization/LocalizedViewBase.h"

namespace Engine {
class Text;
}

namespace QuorvaneGames::Localization {

/// Fills text widgets from the application's language file, and offers each key's text for observing.
class LocalizedView : public LocalizedViewBase {
public:
    using TextCallback = ::Utilities::Subject<std::string>::Listener;

    static void Describe(Engine::Fields<LocalizedView>& fields);

    /// Starts following a key. The callback, if any, is called at once, and then whenever the text changes.
    void Set(const std::string& key, const TextCallback& callback);
    void Subscribe(const std::string& key, const TextCallback& callback);
    void Unsubscribe(const std::string& key, const TextCallback& callback);
    void Remove(const std::string& key);

protected:
    void Initialize() override;
    void OnFontChange(const Engine::Ref<Engine::Font>& newFont) override;
    void OnLanguageChange() override;

private:
    /// Null, after an error line, for a key that is not followed.
    ::Utilities::Subject<std::string>* SubjectOf(const std::string& key);
    QuorvaneGames::Utilities::Logger& Logger() const;

    Engine::OrderedMap<std::string, Engine::Ref<Engine::Text>> _localizedTexts;
    std::map<std::string, ::Utilities::Subject<std::string>> _subjects;
};

}  // namespace QuorvaneGames::Localization
