#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace Tarnholt::StatSystem {

enum class StatModifierType : std::uint8_t {
    Flat,
    /// A fraction, applied in its turn: 0.1 is 10 % more.
    PercentageMult,
    /// Percent points, summed and applied once at the end.
    PercentageAdd,
};

/// One change to a stat. Unless told otherwise, modifiers apply in the order of their types.
struct StatModifier {
    /// Who added it. Only the address counts, and it is never followed.
    using Source = const void*;

    static void Describe(Engine::Fields<StatModifier>& fields);

    StatModifier() = default;
    StatModifier(float amount, StatModifierType type, int turn, Source from = nullptr)
        : value(amount), statModifierType(type), order(turn), source(from) {}
    StatModifier(float amount, StatModifierType type, Source from = nullptr)
        : StatModifier(amount, type, static_cast<int>(type), from) {}
    StatModifier(const StatModifier& authored, Source from)
        : StatModifier(authored.value, authored.statModifierType, authored.order, from) {}

    float value = 0;
    StatModifierType statModifierType = StatModifierType::Flat;
    int order = 0;
    Source source = nullptr;
};

}  // namespace Tarnholt::StatSystem
