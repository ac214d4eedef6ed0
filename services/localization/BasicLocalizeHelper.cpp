/*
 * Looks a key up in the view's data asset, first in the active language and then in the default
 * one. The output is left untouched when neither has it.
 */
#include "services/localization/BasicLocalizeHelper.h"

#include "services/localization/Polyglen.h"

namespace QuorvaneGames::Localization::inline Helpers {

bool BasicLocalizeHelper::TryGet(std::string_view key, std::string& value) const {
    if (!DataStore) return false;
    const auto row = DataStore->Data.find(key);
    if (row == DataStore->Data.end()) return false;
    auto text = row->second.find(ActiveLanguage());
    // Presence decides, not content: an empty text in the active language is returned as it is.
    if (text == row->second.end()) text = row->second.find(Polyglen::Config()->DefaultLanguageCode);
    if (text == row->second.end()) return false;
    value = text->second;
    return true;
}

}  // namespace QuorvaneGames::Localization::inline Helpers
