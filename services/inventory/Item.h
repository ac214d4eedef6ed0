#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace QuorvaneGames::CofferlyModule::inline Models {

/// Something that can be owned.
class Item : public Engine::Asset {
public:
    static void Describe(Engine::Fields<Item>& fields);
    static Engine::Ref<Item> Create(std::string id, std::string title, int maxQuantity);

    const std::string& Id() const { return _id; }
    const std::string& Title() const { return _title; }
    /// 0 or less is no cap.
    virtual int MaxQuantity() const { return _maxQuantity; }
    std::string ToString() const;

private:
    // The two flags are still accepted from older data, and mean nothing.
    bool _creatingInstance = false;
    std::string _id;
    std::string _title;
    bool _consumable = false;
    int _maxQuantity = 0;
};

struct ItemEntry {
    int quantity = 0;
    Engine::Ref<Item> item;
};

/// One item in the store.
struct InventoryEntry {
    static void Describe(Engine::Fields<InventoryEntry>& fields);
    std::string ToString() const;

    std::string itemId;
    int quantity = 0;
};

/// The whole inventory in the store.
struct InventoryPayload {
    static void Describe(Engine::Fields<InventoryPayload>& fields);

    std::vector<InventoryEntry> items;
};

}  // namespace QuorvaneGames::CofferlyModule::inline Models
