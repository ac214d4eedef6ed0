#pragma once

#include <span>
#include <type_traits>
#include <vector>

/// Operations on enumerations whose members are bits.
namespace Game::EnumExtensions {

/// Set it to true for each such enumeration.
template <class E>
inline constexpr bool kIsFlags = false;

template <class E>
constexpr void CheckIsEnum() {
    static_assert(std::is_enum_v<E>, "Type is not an enum");
    static_assert(kIsFlags<E>, "Type doesn't have the 'Flags' attribute");
}

template <class E>
constexpr auto BitsOf(E value) {
    CheckIsEnum<E>();
    return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value);
}

/// Whether all bits of `flag` are set.
template <class E>
constexpr bool HasFlag(E value, E flag) {
    return (BitsOf(value) & BitsOf(flag)) == BitsOf(flag);
}

template <class E>
constexpr E SetFlags(E value, E flags, bool on = true) {
    return static_cast<E>(on ? BitsOf(value) | BitsOf(flags) : BitsOf(value) & ~BitsOf(flags));
}

template <class E>
constexpr E ClearFlags(E value, E flags) {
    return SetFlags(value, flags, false);
}

template <class E>
constexpr E CombineFlags(std::span<const E> flags) {
    E combined{};
    for (const E flag : flags) combined = SetFlags(combined, flag);
    return combined;
}

/// Each bit that is set, lowest first.
template <class E>
std::vector<E> GetFlags(E value) {
    std::vector<E> flags;
    for (auto bits = BitsOf(value); bits != 0; bits &= bits - 1) flags.push_back(static_cast<E>(bits & ~(bits - 1)));
    return flags;
}

}  // namespace Game::EnumExtensions
