/*
 * Defines plain data for effects on stats: what an effect does to one stat, a list of these for a
 * level, and a short form for showing to the player. `GetAsBonusData` makes that short form by
 * pairing the stat kind with its modifier and keeping only the amount and the type. Order and
 * source are dropped, so the modifier cannot be rebuilt from it in full.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/shared/stats/StatModifier.h"

namespace Tarnholt::StatSystem {

template <class T>
struct StatTypeModifierData {
    Engine::Ref<T> statType;
    StatModifier modifier;
};

/// A modifier as it would be shown to the player.
template <class T>
struct StatTypeBonusData {
    explicit StatTypeBonusData(Engine::Ref<T> kind, float amount = 0, StatModifierType type = StatModifierType::Flat)
        : statType(kind), modifierType(type), value(amount) {}
    explicit StatTypeBonusData(const StatTypeModifierData<T>& data)
        : StatTypeBonusData(data.statType, data.modifier.value, data.modifier.statModifierType) {}

    Engine::Ref<T> statType;
    StatModifierType modifierType;
    // Its unit follows `modifierType`: a tenth more is 0.1 for `PercentageMult` but 10 for
    // `PercentageAdd`.
    float value;
};

namespace Effect {

/// What an effect does to one stat.
template <class T>
struct StatEffect {
    static void Describe(Engine::Fields<StatEffect>& fields) {
        fields.Add("description", &StatEffect::description);
        fields.Add("statType", &StatEffect::statType).Required();
        fields.Add("statModifier", &StatEffect::statModifier);
    }

    StatTypeBonusData<T> GetAsBonusData() const {
        return StatTypeBonusData<T>(StatTypeModifierData<T>{statType, statModifier});
    }

    std::string description;
    Engine::Ref<T> statType;
    StatModifier statModifier;
};

template <class T>
struct StatEffectLevel {
    static void Describe(Engine::Fields<StatEffectLevel>& fields) {
        fields.Add("level", &StatEffectLevel::level);
        fields.Add("statEffects", &StatEffectLevel::statEffects);
    }

    int level = 0;
    std::vector<StatEffect<T>> statEffects;
};

}  // namespace Effect
}  // namespace Tarnholt::StatSystem
