/*
 * Binds the data assets' fields and fills a raw store from the sheets it names. Parsing goes into
 * a separate table that replaces the old one at the end.
 */
#include "services/localization/DataStore.h"

#include "engine/assets/Fields.h"
#include "engine/core/Text.h"

namespace QuorvaneGames::Localization::inline Scriptables {

void BaseDataStore::Describe(Engine::Fields<BaseDataStore>& fields) {
    fields.Add("Data", &BaseDataStore::Data);
}

void RawDataStore::Describe(Engine::Fields<RawDataStore>& fields) {
    fields.Base<BaseDataStore>();
    fields.Add("importPaths", &RawDataStore::importPaths);
}

void RawDataStore::Import() {
    std::vector<std::string> paths = Engine::Split(importPaths, ",");
    // A list such as "a,,b" names two sheets, not three.
    std::erase(paths, "");
    if (paths.empty()) return;
    DataUtility::TextTable imported;
    // The sheets share one table, so a key in two of them keeps the first one's texts. If a sheet
    // cannot be read, Parse throws and Data is unchanged.
    for (const std::string& path : paths) DataUtility::Parse(path, '\t', /*onlyActiveLanguages=*/false, imported);
    Data = std::move(imported);
}

}  // namespace QuorvaneGames::Localization::inline Scriptables
