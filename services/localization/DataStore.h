#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "services/localization/DataUtility.h"

namespace QuorvaneGames::Localization::inline Scriptables {

/// A view's own texts, in every language.
class BaseDataStore : public Engine::Asset {
public:
    static void Describe(Engine::Fields<BaseDataStore>& fields);

    DataUtility::TextTable Data;
};

/// One that a tool fills from tab-separated sheets.
class RawDataStore final : public BaseDataStore {
public:
    static void Describe(Engine::Fields<RawDataStore>& fields);

    /// Replaces the texts with those of the sheets, if it names any.
    void Import();
    void Delete() { Data.clear(); }

    /// Separated by commas.
    std::string importPaths;
};

}  // namespace QuorvaneGames::Localization::inline Scriptables
