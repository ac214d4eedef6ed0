/*
 * Keeps the quantities of the items that a player owns, in memory and in a Vaultra store.
 * OnInitialize fills the inventory from the store, and items are matched by id against the config.
 * Changes end in Announce, which raises the event and, with AutoSave on, saves; with it off,
 * saving waits for the global save event.
 */
#include "services/inventory/Cofferly.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/Fields.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "services/inventory/CofferlyDebugger.h"

namespace QuorvaneGames::CofferlyModule {

namespace {

// Callers add in 64 bits and narrow here, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int Saturate(std::int64_t quantity) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(quantity, Limits::min(), Limits::max()));
}

}  // namespace

std::unique_ptr<VaultraModule::Vaultra> DefaultDataStore::GetVaultra(VaultraModule::VaultraErrorHandler onError) {
    return VaultraModule::Vaultra::Preferences(std::string(Cofferly::DefaultVaultraID), std::move(onError),
                                               Cofferly::Config()->AutoSave);
}

void Cofferly::Inject() {
    InjectModule(Fenwark::RemoteKeys::None);
}

void Cofferly::Initialize(ICofferlyDataStore& dataStore) {
    // Not owned: the store has to be set before OnInitialize uses it and must stay alive until
    // then.
    _dataStore = &dataStore;
    Initialize();
}

int Cofferly::GetOwnedQuantity(const std::string& itemId) {
    const ItemEntry* entry = Find(itemId);
    return entry ? entry->quantity : 0;
}

bool Cofferly::IsMaxCapacity(const std::string& itemId) {
    const ItemEntry* entry = Find(itemId);
    // A maximum of 0 or less means no cap, so such an item is never full.
    return entry && entry->item->MaxQuantity() > 0 && entry->quantity >= entry->item->MaxQuantity();
}

std::vector<ItemEntry> Cofferly::GetEntries() {
    std::vector<ItemEntry> entries;
    for (const auto& [id, entry] : Instance()._inventory) entries.push_back(entry);
    return entries;
}

void Cofferly::AddItem(const std::string& itemId, int quantity) {
    Cofferly& module = Instance();
    const Engine::Ref<Item> item = module.Ready() ? Config()->FindItem(itemId) : nullptr;
    if (!item) return;
    const int cap = item->MaxQuantity();
    if (ItemEntry* entry = Find(itemId)) {
        const int sum = Saturate(std::int64_t{entry->quantity} + quantity);
        // With a cap of 10 and 8 owned, adding 5 gives 13 and is cut to 10.
        entry->quantity = cap > 0 ? std::clamp(sum, 0, cap) : sum;
    } else {
        if (cap > 0) quantity = std::min(quantity, cap);
        module._inventory.emplace_back(itemId, ItemEntry{quantity, item});
    }
    module.Announce(module._itemAdded, itemId, quantity);
}

void Cofferly::RemoveItem(const std::string& itemId, int quantity) {
    ItemEntry* entry = Find(itemId);
    if (!entry) return;
    const std::int64_t old = entry->quantity;
    // The sign of the quantity is ignored, and the 64-bit abs also copes with the lowest int.
    // Removing 8 from 5 leaves 0 and announces 5. The entry stays in the inventory at 0.
    entry->quantity = Saturate(std::max<std::int64_t>(old - std::abs(std::int64_t{quantity}), 0));
    Instance().Announce(Instance()._itemRemoved, itemId, Saturate(old - entry->quantity));
}

void Cofferly::SetOwnedQuantity(const std::string& itemId, int quantity) {
    // An item without an entry counts as 0, so setting it to 0 changes nothing and raises no
    // event.
    std::int64_t missing = std::int64_t{quantity} - GetOwnedQuantity(itemId);
    if (missing < 0) return RemoveItem(itemId, Saturate(-missing));
    // From far below nothing, one addition of the largest int does not reach the quantity.
    while (missing > 0) {
        // Without a cap, going from -2147483648 to 2147483647 takes steps of 2147483647,
        // 2147483647 and 1. With a cap of 10 and 8 owned, setting 20 tries 12, gains 2 and stops.
        const int step = Saturate(missing);
        const std::int64_t before = GetOwnedQuantity(itemId);
        AddItem(itemId, step);
        // The cap, or an item that cannot be owned.
        if (GetOwnedQuantity(itemId) - before < step) return;
        missing -= step;
    }
}

void Cofferly::OnInitialize(Fenwark::ResultCallback setResult) {
    _inventoryVaultra = _dataStore->GetVaultra({this, &Cofferly::OnError});
    InventoryPayload payload;
    try {
        payload = _inventoryVaultra->Get<InventoryPayload>(InventoryKey);
    } catch (const Engine::DataError&) {
        // Thrown on, it would leave the boot waiting for this module for ever.
        OnError(VaultraModule::VaultraError::CorruptedFile);
    }
    for (const auto& [itemId, quantity] : payload.items) {
        const Engine::Ref<Item> item = Config()->FindItem(itemId);
        // An item that the config no longer has is skipped, and the next Save, which writes just
        // the inventory in memory, drops it from the store.
        if (!item) continue;
        Logger().Debug("Load inventory entry: {0} - {1}", itemId, quantity);
        _inventory.emplace_back(itemId, ItemEntry{quantity, item});
    }
    if (!Config()->AutoSave) Fenwark::GlobalEventsManager::Save().Subscribe({this, &Cofferly::Save});
    setResult(Fenwark::InitializationResult::Initialized);
}

void Cofferly::OnError(VaultraModule::VaultraError error) {
    Logger().Error(Fenwark::Concat("Error loading cofferly vaultra: ", error));
}

// Points into the inventory itself, so do not keep it across an AddItem, which can append an
// entry.
ItemEntry* Cofferly::Find(const std::string& itemId) {
    for (auto& [id, entry] : Instance()._inventory) {
        if (id == itemId) return &entry;
    }
    return nullptr;
}

void Cofferly::Announce(const InventoryEvent& event, const std::string& itemId, int quantity) {
    // Raised before saving, so changes that a listener makes are in the saved state too.
    event.Raise(itemId, quantity);
    if (Config()->AutoSave) Save();
}

void Cofferly::Save() {
    InventoryPayload payload;
    for (const auto& [id, entry] : _inventory) payload.items.push_back({id, entry.quantity});
    _inventoryVaultra->Set(InventoryKey, payload);
    // With AutoSave on, the store was opened to write by itself, so Set is enough.
    if (!Config()->AutoSave) _inventoryVaultra->Save();
}

}  // namespace QuorvaneGames::CofferlyModule
