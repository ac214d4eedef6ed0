#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "game/shared/stats/StatEffect.h"

namespace Tarnholt::StatSystem::Effect {

/// Random, in the hyphenated form.
std::string NewGuid();
/// Every asset that loads; the asset check reports the others.
std::vector<Engine::Ref<Engine::Asset>> LoadAllAssets();

/// Modifiers that are applied and removed together, and saved by their id.
template <class T>
class StatEffectSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<StatEffectSO>& fields) {
        fields.Add("id", &StatEffectSO::id);
        fields.Add("statEffects", &StatEffectSO::statEffects);
    }

    /// Empty for an id that no asset carries. The first call looks through all assets.
    static Engine::Ref<StatEffectSO> GetFromID(const std::string& wanted) {
        const auto& effects = Engine::Slot<ItemLookupCache>().effects;
        const auto found = effects.find(wanted);
        return found == effects.end() ? nullptr : found->second;
    }

    std::string id;
    std::vector<StatEffect<T>> statEffects;

private:
    struct ItemLookupCache {
        ItemLookupCache() {
            for (const Engine::Ref<Asset>& asset : LoadAllAssets()) {
                const Engine::Ref<StatEffectSO> effect = asset.As<StatEffectSO>();
                if (!effect) continue;
                const auto [entry, isNew] = effects.emplace(effect->id, effect);
                if (isNew) continue;
                Engine::LogError(fmt::format(
                    "Looks like there's a duplicate Harrowdell.UI.InventorySystem ID for objects: {0} and {1}",
                    entry->second->Name(), effect->Name()));
            }
        }

        std::map<std::string, Engine::Ref<StatEffectSO>> effects;
    };

    void OnLoad(const Engine::Reader&) override {
        if (id.find_first_not_of(" \t\n\v\f\r") == std::string::npos) id = NewGuid();
    }
};

}  // namespace Tarnholt::StatSystem::Effect
