#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/logging/Logger.h"
#include "framework/start/Singleton.h"
#include "framework/store/Vaultra.h"

namespace QuorvaneGames::GameUtilities::inline Managers {

/// The publisher's per-player record, in one encrypted store. Before its start, reads give the default and writes are
/// lost, each after an error line. A damaged record fails the start, but leaves an empty store that works.
class PlayerDataManager final : public Fenwark::AsyncSingleton<PlayerDataManager> {
public:
    /// T is the type that the key was written with.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        VaultraModule::Vaultra* store = StoreFor("Vaultra is null, returning defaultValue for ", key);
        return store ? store->Get<T>(key, std::move(defaultValue)) : defaultValue;
    }
    template <class T>
    static void Set(std::string_view key, const T& value) {
        if (VaultraModule::Vaultra* store = StoreFor("Vaultra is null, couldn't save ", key)) store->Set(key, value);
    }
    static bool Has(std::string_view key);
    static void Save();

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void OnStoreError(VaultraModule::VaultraError error);
    /// Null, after an error line that ends in these words, until the store is open.
    static VaultraModule::Vaultra* StoreFor(std::string_view complaint, std::string_view key = {});
    /// Made at its first line, with the game settings' flags of that moment: so it follows a remote value that came
    /// before.
    QuorvaneGames::Utilities::Logger& Log();

    std::unique_ptr<VaultraModule::Vaultra> _vaultra;
    std::optional<QuorvaneGames::Utilities::Logger> _logger;
    bool _loadFailed = false;
};

}  // namespace QuorvaneGames::GameUtilities::inline Managers
