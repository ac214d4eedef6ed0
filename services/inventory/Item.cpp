/*
 * Binds items and inventory records to their stored field names, and builds items in code. The
 * stored records hold an item's id and a quantity, not the item itself, so they have to be matched
 * with the settings by id.
 */
#include "services/inventory/Item.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"

namespace QuorvaneGames::CofferlyModule::inline Models {

void Item::Describe(Engine::Fields<Item>& fields) {
    fields.Add("creatingInstance", &Item::_creatingInstance);
    fields.Add("id", &Item::_id).Required();
    fields.Add("title", &Item::_title);
    fields.Add("consumable", &Item::_consumable);
    fields.Add("maxQuantity", &Item::_maxQuantity);
}

Engine::Ref<Item> Item::Create(std::string id, std::string title, int maxQuantity) {
    // The asset library makes the object; the two flags keep their default of false.
    const auto item = Engine::Slot<Engine::AssetLibrary>().Make<Item>();
    item->_id = std::move(id);
    item->_title = std::move(title);
    item->_maxQuantity = maxQuantity;
    return item;
}

std::string Item::ToString() const {
    // The virtual call shows a subclass's cap, where the field would not.
    return Engine::Format("Item id: {0}\nTitle: {1}\nMaxQuantity: {2}", _id, _title, MaxQuantity());
}

void InventoryEntry::Describe(Engine::Fields<InventoryEntry>& fields) {
    // A literal, so renaming the C++ type or its namespace does not change this name.
    fields.StoredAs("QuorvaneGames.CofferlyModule.Models.InventoryEntry");
    fields.Add("itemId", &InventoryEntry::itemId);
    fields.Add("quantity", &InventoryEntry::quantity);
}

std::string InventoryEntry::ToString() const {
    return Engine::Format("item: {0}; quantity: {1}", itemId, quantity);
}

void InventoryPayload::Describe(Engine::Fields<InventoryPayload>& fields) {
    fields.StoredAs("QuorvaneGames.CofferlyModule.Models.InventoryPayload");
    fields.Add("items", &InventoryPayload::items);
}

}  // namespace QuorvaneGames::CofferlyModule::inline Models
