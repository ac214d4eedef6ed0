#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Codec.h"
#include "framework/modules/ModuleConfig.h"
#include "services/inventory/Item.h"

namespace QuorvaneGames::CofferlyModule {

class CofferlyConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<CofferlyConfig>& fields);

    bool InternetRequired() const override { return false; }
    /// Empty when the database has no such item.
    Engine::Ref<Item> FindItem(std::string_view id) const;

    Engine::OrderedMap<std::string, Engine::Ref<Item>> itemDatabase;
    /// Stores every change at once; otherwise the inventory is stored on the global save signal.
    bool AutoSave = true;
};

}  // namespace QuorvaneGames::CofferlyModule
