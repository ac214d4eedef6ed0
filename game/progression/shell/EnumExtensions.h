#pragma once

#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Names.h"

/// Operations on enumerations whose members are bits.
namespace Game::EnumExtensions {

/// Each such enumeration sets `Engine::kIsFlags` to true.
using Engine::kIsFlags;

namespace Detail {

/// Throws `std::invalid_argument` unless E is an enumeration, and with `withFlags` one whose members are bits.
template <class E>
void CheckIsEnum(bool withFlags) {
    if (!std::is_enum_v<E>) {
        throw std::invalid_argument(Engine::Format("Type '{0}' is not an enum", Engine::FullTypeName<E>()));
    }
    if (withFlags && !kIsFlags<E>) {
        throw std::invalid_argument(
            Engine::Format("Type '{0}' doesn't have the 'Flags' attribute", Engine::FullTypeName<E>()));
    }
}

template <class E>
auto BitsOf(E value, bool withFlags) {
    CheckIsEnum<E>(withFlags);
    if constexpr (std::is_enum_v<E>) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value);
    } else {
        return 0U;  // Not reached: the check has thrown.
    }
}

}  // namespace Detail

/// Whether all bits of `flag` are set. It takes any enumeration.
template <class E>
bool HasFlag(E value, E flag) {
    return (Detail::BitsOf(value, false) & Detail::BitsOf(flag, false)) == Detail::BitsOf(flag, false);
}

template <class E>
E SetFlags(E value, E flags, bool on = true) {
    const auto bits = Detail::BitsOf(value, true);
    const auto changed = Detail::BitsOf(flags, true);
    return static_cast<E>(on ? bits | changed : bits & ~changed);
}

template <class E>
E ClearFlags(E value, E flags) {
    return SetFlags(value, flags, false);
}

template <class E>
E CombineFlags(std::span<const E> flags) {
    Detail::CheckIsEnum<E>(true);
    E combined{};
    for (const E flag : flags) combined = SetFlags(combined, flag);
    return combined;
}

/// Each bit that is set, lowest first.
template <class E>
std::vector<E> GetFlags(E value) {
    std::vector<E> flags;
    for (auto bits = Detail::BitsOf(value, true); bits != 0; bits &= bits - 1) {
        flags.push_back(static_cast<E>(bits & ~(bits - 1)));
    }
    return flags;
}

}  // namespace Game::EnumExtensions
