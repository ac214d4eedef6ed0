#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/modules/QGUtility.h"
#include "services/inventory/CofferlyConfig.h"

namespace QuorvaneGames::CofferlyModule {

/// Every item that can be owned, in the order of the settings.
class ItemDatabase {
public:
    /// Load-time hook, before the first scene.
    static void Inject() {
        const auto config = Fenwark::QGUtility::LoadConfig<CofferlyConfig>();
        if (!config) return;
        for (const auto& [id, item] : config->itemDatabase) Engine::Slot<ItemDatabase>()._items.push_back(item);
    }

    static const std::vector<Engine::Ref<Item>>& GetItems() { return Engine::Slot<ItemDatabase>()._items; }

    /// The items of class T for which the predicate, if there is one, holds.
    template <class T = Item>
    static std::vector<Engine::Ref<T>> Filter(
        const std::type_identity_t<Engine::Callback<bool(const T&)>>& predicate = {}) {
        std::vector<Engine::Ref<T>> matches;
        for (const Engine::Ref<Item>& item : GetItems()) {
            const Engine::Ref<T> typed = item.As<T>();
            if (typed && (!predicate || predicate(*typed))) matches.push_back(typed);
        }
        return matches;
    }

    /// Empty when there is no such item. Throws `std::bad_cast` for one of another class.
    template <class T = Item>
    static Engine::Ref<T> Find(std::string_view id) {
        const Engine::Ref<Item> item = Fenwark::QGUtility::LoadConfig<CofferlyConfig>()->FindItem(id);
        return item ? &dynamic_cast<T&>(*item) : nullptr;
    }

private:
    std::vector<Engine::Ref<Item>> _items;
};

}  // namespace QuorvaneGames::CofferlyModule
