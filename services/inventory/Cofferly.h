#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/modules/Module.h"
#include "framework/store/Vaultra.h"
#include "services/inventory/CofferlyConfig.h"

namespace QuorvaneGames::CofferlyModule {

class CofferlyDebugger;

/// Called with an item's id and a quantity.
using InventoryEvent = Engine::Event<const std::string&, int>;
using InventoryEventDelegate = InventoryEvent::Listener;

/// Where the inventory is kept.
class ICofferlyDataStore {
public:
    virtual ~ICofferlyDataStore() = default;
    virtual std::unique_ptr<VaultraModule::Vaultra> GetVaultra(VaultraModule::VaultraErrorHandler onError) = 0;
};

class DefaultDataStore final : public ICofferlyDataStore, public Fenwark::Singleton<DefaultDataStore> {
public:
    std::unique_ptr<VaultraModule::Vaultra> GetVaultra(VaultraModule::VaultraErrorHandler onError) override;
};

/// How many of each item the player owns. Before the start, and for an item that the settings do not define, changes do
/// nothing and nothing is owned. Quantities stop at the limits of an `int`.
class Cofferly final : public Fenwark::Module<Cofferly, CofferlyConfig, CofferlyDebugger> {
public:
    static constexpr std::string_view DefaultVaultraID = "cofferly";
    static constexpr std::string_view InventoryKey = "inventory";

    /// Load-time hook, before the first scene.
    static void Inject();
    using Module::Initialize;
    /// Starts over another store than the default one.
    void Initialize(ICofferlyDataStore& dataStore);

    static bool HasItem(const std::string& itemId) { return GetOwnedQuantity(itemId) > 0; }
    static int GetOwnedQuantity(const std::string& itemId);
    static bool IsMaxCapacity(const std::string& itemId);
    /// Also those that have run out.
    static std::vector<ItemEntry> GetEntries();

    static void AddItem(const std::string& itemId, int quantity);
    /// The quantity's sign is ignored.
    static void RemoveItem(const std::string& itemId, int quantity);
    static void SetOwnedQuantity(const std::string& itemId, int quantity);

    /// Carries the quantity that was asked for, lowered to the cap only for an item that is new to the inventory.
    static InventoryEvent& ItemAdded() { return Instance()._itemAdded; }
    /// Carries the quantity that was removed.
    static InventoryEvent& ItemRemoved() { return Instance()._itemRemoved; }

private:
    friend class CofferlyDebugger;

    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void OnError(VaultraModule::VaultraError error);
    /// Null when the item has never been owned, or the module is not ready.
    static ItemEntry* Find(const std::string& itemId);
    void Announce(const InventoryEvent& event, const std::string& itemId, int quantity);
    void Save();

    InventoryEvent _itemAdded;
    InventoryEvent _itemRemoved;
    ICofferlyDataStore* _dataStore = &DefaultDataStore::Instance();
    std::unique_ptr<VaultraModule::Vaultra> _inventoryVaultra;
    Engine::OrderedMap<std::string, ItemEntry> _inventory;
};

}  // namespace QuorvaneGames::CofferlyModule
