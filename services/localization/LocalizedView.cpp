/*
 * Follows a set of keys, each with a subject that holds its current text, and passes new texts on
 * to widgets and other subscribers. Initialize ties each widget of the layout to its key through
 * Set, and a language change then reaches the widgets through the same subjects as any other
 * callback. Fonts go straight to the widgets.
 */
#include "services/localization/LocalizedView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/text/Text.h"
#include "framework/logging/Logging.h"
#include "services/localization/Polyglen.h"

namespace QuorvaneGames::Localization {

void LocalizedView::Describe(Engine::Fields<LocalizedView>& fields) {
    fields.Add("localizedTexts", &LocalizedView::_localizedTexts);
}

void LocalizedView::Set(const std::string& key, const TextCallback& callback) {
    if (_subjects.contains(key)) return Logger().Warning(key + " already exists.");
    // Set may be called before the view is first enabled, when Initialize has not yet fetched the
    // service.
    if (!localizer) localizer = Polyglen::Instance()->MainService();
    // The subject must exist before Subscribe looks it up. A key without a translation starts with
    // the empty text.
    _subjects.try_emplace(key, localizer ? localizer->Get(key, "") : "");
    Subscribe(key, callback);
}

void LocalizedView::Subscribe(const std::string& key, const TextCallback& callback) {
    if (auto* subject = SubjectOf(key)) subject->Subscribe(callback);
}

void LocalizedView::Unsubscribe(const std::string& key, const TextCallback& callback) {
    if (auto* subject = SubjectOf(key)) subject->Unsubscribe(callback);
}

void LocalizedView::Remove(const std::string& key) {
    if (_subjects.erase(key) == 0) Logger().Warning(key + " does not exist.");
}

void LocalizedView::Initialize() {
    localizer = Polyglen::Instance()->MainService();
    for (const auto& [key, widget] : _localizedTexts) {
        // Without a translation the widget keeps the words of its layout, so that no button goes blank.
        Set(key, [text = widget](bool /*init*/, const std::string& value) {
            if (!value.empty()) text->SetText(value);
        });
    }
}

void LocalizedView::OnFontChange(const Engine::Ref<Engine::Font>& newFont) {
    for (const auto& [key, widget] : _localizedTexts) widget->SetFont(newFont);
}

void LocalizedView::OnLanguageChange() {
    // By key, because a subscriber may remove any of them.
    for (auto entry = _subjects.begin(); entry != _subjects.end();) {
        // A copy, since the entry and its key are gone if a subscriber removes this key.
        const std::string key = entry->first;
        // A key that the new language lacks keeps its previous text.
        if (std::string text; localizer->TryGet(key, text)) entry->second.SetValue(text);
        // Searches afresh for the next greater key. With a, b and c followed, if the callback for
        // a removes b, the loop goes on at c.
        entry = _subjects.upper_bound(key);
    }
}

::Utilities::Subject<std::string>* LocalizedView::SubjectOf(const std::string& key) {
    const auto found = _subjects.find(key);
    if (found != _subjects.end()) return &found->second;
    Logger().Error(key + " does not exist.");
    return nullptr;
}

QuorvaneGames::Utilities::Logger& LocalizedView::Logger() const {
    return QuorvaneGames::Utilities::Extensions::GetLogger(*this, &Polyglen::LogLevel);
}

}  // namespace QuorvaneGames::Localization
