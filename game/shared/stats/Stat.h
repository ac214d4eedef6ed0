#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shared/stats/StatModifier.h"
#include "game/shared/stats/StatTypeSO.h"

namespace Tarnholt::StatSystem {

class IStatListener {
public:
    virtual ~IStatListener() = default;

    virtual void OnBaseValueChanged(Engine::Ref<StatType::StatTypeSO> statType, float newBaseValue) = 0;
    virtual void OnTotalValueChanged(Engine::Ref<StatType::StatTypeSO> statType, float newTotalValue) = 0;
};

/// All of a `Stat` that does not depend on the class of its kind.
class StatValue {
public:
    /// Tells an added modifier from every other, equal or not.
    enum class ModifierId : std::uint32_t {};

    float BaseValue() const { return _baseValue; }
    /// Worked out at the first reading after a change.
    float TotalValue() const;
    void UpdateBaseValue(float newBaseValue);

    /// A new listener hears the total and then the base value at once. One that is destroyed hears no more.
    void RegisterValueListener(const Engine::Ref<IStatListener>& listener);
    void UnregisterValueListener(const Engine::Ref<IStatListener>& listener);

    ModifierId AddModifier(const StatModifier& modifier);
    void RemoveModifier(ModifierId modifier);
    /// The listeners hear a total for each one removed.
    void RemoveSourceModifiers(StatModifier::Source source);

    /// Logs the base value.
    void Start() const;

protected:
    StatValue() = default;
    StatValue(float baseValue, Engine::Ref<StatType::StatTypeSO> statType) : _kind(statType), _baseValue(baseValue) {}

    Engine::Ref<StatType::StatTypeSO> _kind;
    float _baseValue = 0;

private:
    struct Applied {
        StatModifier modifier;
        ModifierId id;
    };

    float CalculateFinalValue() const;
    void AnnounceTotal() const;

    mutable std::optional<float> _cachedTotalValue;
    /// Sorted by their order.
    std::vector<Applied> _modifiers;
    std::vector<Engine::Ref<IStatListener>> _valueChangeListeners;
    std::uint32_t _modifiersAdded = 0;
};

/// A number made of a base value and modifiers, which tells its listeners of each change. T is a `StatTypeSO`.
template <class T>
class Stat : public StatValue {
public:
    Stat() = default;
    Stat(float baseValue, Engine::Ref<T> statType) : StatValue(baseValue, statType) {}

    Engine::Ref<T> StatType() const { return static_cast<T*>(_kind.Get()); }
};

template <class T>
class IStatContainer {
public:
    virtual ~IStatContainer() = default;

    /// Null for a kind that it has no stat of.
    virtual std::shared_ptr<Stat<T>> GetStat(Engine::Ref<T> statType) const = 0;
};

}  // namespace Tarnholt::StatSystem
