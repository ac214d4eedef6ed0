/*
 * Binds the settings' fields to their stored names and finds an item by a linear search of the
 * database.
 */
#include "services/inventory/CofferlyConfig.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::CofferlyModule {

void CofferlyConfig::Describe(Engine::Fields<CofferlyConfig>& fields) {
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &CofferlyConfig::Enabled);
    fields.Add("LogFlags", &CofferlyConfig::LogFlags);
    fields.Add("itemDatabase", &CofferlyConfig::itemDatabase);
    fields.Add("AutoSave", &CofferlyConfig::AutoSave);
}

Engine::Ref<Item> CofferlyConfig::FindItem(std::string_view id) const {
    for (const auto& [key, item] : itemDatabase) {
        // The map's key decides; the item's own id is not consulted.
        if (key == id) return item;
    }
    return {};
}

}  // namespace QuorvaneGames::CofferlyModule
