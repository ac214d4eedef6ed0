/*
 * Opens the player's store at the start and guards each access to it. Static calls go through
 * `StoreFor`, which yields null until `OnInitialize` has made the store, so callers must test the
 * pointer before use.
 */
#include "framework/player/PlayerDataManager.h"

#include "engine/platform/AppInfo.h"
#include "framework/boot/GameConfig.h"
#include "framework/modules/QGUtility.h"
#include "framework/runtime/GlobalEventsManager.h"

namespace QuorvaneGames::GameUtilities::inline Managers {

using VaultraModule::Vaultra;

bool PlayerDataManager::Has(std::string_view key) {
    const Vaultra* store = StoreFor("Vaultra is null, returning false for ", key);
    return store && store->Has(key);
}

void PlayerDataManager::Save() {
    if (Vaultra* store = StoreFor("Vaultra is null, couldn't save vaultra")) store->Save();
}

void PlayerDataManager::OnInitialize(Fenwark::ResultCallback setResult) {
    using enum Fenwark::InitializationResult;
    if (_vaultra) return setResult(Initialized);

    const Engine::Ref<GameConfig> config = Fenwark::QGUtility::LoadConfig<GameConfig>();
    // With automatic saving off, the store is written when this event fires or when `Save` is
    // called directly.
    if (!config->AutoSave) Fenwark::GlobalEventsManager::Save().Subscribe(&PlayerDataManager::Save);
    // Passed in as the store is made, so that an error raised while opening has set `_loadFailed`
    // before the result is chosen below.
    const VaultraModule::VaultraErrorHandler onError{this, &PlayerDataManager::OnStoreError};
    _vaultra =
        config->DataType == DataType::PersistentData
            ? Vaultra::PersistentPath("playerData", onError, config->AutoSave)
            : Vaultra::Preferences(Engine::Slot<Engine::AppInfo>().id + "_playerData", onError, config->AutoSave);
    setResult(_loadFailed ? FailedToInitialize : Initialized);
}

void PlayerDataManager::OnStoreError(VaultraModule::VaultraError error) {
    _loadFailed = true;
    Log().Error("Error loading vaultra: {0}", error);
}

Vaultra* PlayerDataManager::StoreFor(std::string_view complaint, std::string_view key) {
    PlayerDataManager& self = Instance();
    // Logs without returning early: the null pointer itself is the answer. For the key "Level",
    // `Has` logs "Vaultra is null, returning false for Level".
    if (!self._vaultra) self.Log().Error(QuorvaneGames::Utilities::Concat(complaint, key));
    return self._vaultra.get();
}

QuorvaneGames::Utilities::Logger& PlayerDataManager::Log() {
    if (!_logger) _logger = {.Flags = GameConfig::CurrentLogFlags(), .Prefix = "PlayerDataManager"};
    return *_logger;
}

}  // namespace QuorvaneGames::GameUtilities::inline Managers
