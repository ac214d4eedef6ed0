#pragma once

#include "engine/core/Ref.h"
#include "services/localization/BaseLocalizeHelper.h"
#include "services/localization/DataStore.h"

namespace QuorvaneGames::Localization::inline Helpers {

/// Serves one view from its own data asset. A text that the active language lacks comes in the default one.
class BasicLocalizeHelper final : public BaseLocalizeHelper {
public:
    explicit BasicLocalizeHelper(Engine::Ref<BaseDataStore> dataStore) : DataStore(dataStore) {}

    bool TryGet(std::string_view key, std::string& value) const override;

    Engine::Ref<BaseDataStore> DataStore;
};

}  // namespace QuorvaneGames::Localization::inline Helpers
