/*
 * Computes a stat's total from its base value and its sorted modifiers, caches it, and tells the
 * listeners of changes. Each change first empties the cache and then calls the listeners, so a
 * total read inside a call is the new one. Listeners may change the stat or the listener list
 * while they are called, so the walks go over copies.
 */
#include "game/shared/stats/Stat.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Tarnholt::StatSystem {
namespace {

constexpr float kPercent = 100;

}  // namespace

float StatValue::TotalValue() const {
    if (!_cachedTotalValue) _cachedTotalValue = CalculateFinalValue();
    return *_cachedTotalValue;
}

void StatValue::UpdateBaseValue(float newBaseValue) {
    _baseValue = newBaseValue;
    _cachedTotalValue.reset();
    for (const auto& listener : std::vector(_valueChangeListeners)) {
        if (listener) listener->OnBaseValueChanged(_kind, _baseValue);
    }
    AnnounceTotal();
}

void StatValue::RegisterValueListener(const Engine::Ref<IStatListener>& listener) {
    // Drops the entries of destroyed listeners, which compare equal to null.
    std::erase(_valueChangeListeners, nullptr);
    if (std::ranges::count(_valueChangeListeners, listener) > 0) return;
    _valueChangeListeners.push_back(listener);
    listener->OnTotalValueChanged(_kind, TotalValue());
    listener->OnBaseValueChanged(_kind, _baseValue);
}

void StatValue::UnregisterValueListener(const Engine::Ref<IStatListener>& listener) {
    std::erase(_valueChangeListeners, listener);
}

StatValue::ModifierId StatValue::AddModifier(const StatModifier& modifier) {
    const auto id = static_cast<ModifierId>(++_modifiersAdded);
    // `upper_bound` puts a modifier behind those of equal order, so these apply in the order they
    // were added.
    const auto place =
        std::ranges::upper_bound(_modifiers, modifier.order, {}, [](const Applied& it) { return it.modifier.order; });
    _modifiers.insert(place, {modifier, id});
    _cachedTotalValue.reset();
    AnnounceTotal();
    return id;
}

void StatValue::RemoveModifier(ModifierId modifier) {
    // An unknown or already removed id changes and announces nothing, which
    // `RemoveSourceModifiers` relies on when a listener removes one during its walk.
    if (std::erase_if(_modifiers, [&](const Applied& it) { return it.id == modifier; }) == 0) return;
    _cachedTotalValue.reset();
    AnnounceTotal();
}

void StatValue::RemoveSourceModifiers(StatModifier::Source source) {
    // A listener may change the list, so the walk is over a copy.
    const std::vector<Applied> lastFirst(_modifiers.rbegin(), _modifiers.rend());
    for (const Applied& applied : lastFirst) {
        if (applied.modifier.source == source) RemoveModifier(applied.id);
    }
}

void StatValue::Start() const {
    Engine::LogInfo(fmt::format("{} : Base Value => : {}", _kind ? _kind->Name() : "Stat", Engine::ToText(_baseValue)));
}

// With a base of 10, a flat 5, a multiplier of 0.1 and 20 percent points, in that order, the value
// goes to 15, then 16.5, then 16.5 * 1.2 = 19.8. A flat modifier ordered after the multiplier is
// not scaled by it: 10 * 1.1 + 5 = 16 before the percent points.
float StatValue::CalculateFinalValue() const {
    float value = _baseValue;
    float percent = 0;
    for (const auto& [modifier, id] : _modifiers) {
        switch (modifier.statModifierType) {
            case StatModifierType::Flat: value += modifier.value; break;
            case StatModifierType::PercentageMult: value *= 1 + modifier.value; break;
            case StatModifierType::PercentageAdd: percent += modifier.value; break;
        }
    }
    return value * (1 + percent / kPercent);
}

void StatValue::AnnounceTotal() const {
    for (const auto& listener : std::vector(_valueChangeListeners)) {
        // Reads the total anew for each listener, so if one changes the stat, those after it hear
        // the latest value.
        if (listener) listener->OnTotalValueChanged(_kind, TotalValue());
    }
}

}  // namespace Tarnholt::StatSystem
