#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

// Names as the compiler knows them, for logs and asset data. A name that reaches a stored file, a remote key or a
// vendor is written out as a string instead, so that renaming the code cannot change it.
namespace Engine {

/// A class's name without its namespaces and template arguments.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// A type's name with its namespaces and template arguments, as the compiler spells it.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

/// An enumerator of an enumeration: its value and its name.
struct Enumerator {
    std::int32_t value;
    std::string_view name;
};

/// Set it to true for an enumeration whose members are bits. Every bit of its type is then a flag, named or not, so any
/// number that the type holds is one of its values; its names are also read at each bit.
template <class E>
inline constexpr bool kIsFlags = false;

namespace Detail {

/// The names of the values that `Values` are, "" where one is not an enumerator. A single signature spells them all,
/// which costs the compiler far less than one function a value.
template <std::size_t Count, auto... Values>
constexpr std::array<std::string_view, Count> NamesOf() {
    // Ends in "Values = {Scope::Name, (Scope)7, ...}]" with GCC and "Values = <Scope::Name, (Scope)7, ...>]" with
    // clang: an enumerator goes by its name, any other value by a cast.
    const std::string_view signature = __PRETTY_FUNCTION__;
    std::array<std::string_view, Count> names{};
    std::size_t begin = signature.find_first_of("{<", signature.rfind("Values = ")) + 1;
    std::size_t index = 0;
    int depth = 0;
    for (std::size_t at = begin; at < signature.size() && index < Count; ++at) {
        const char c = signature[at];
        if (depth == 0 && (c == ',' || c == '}' || c == '>')) {
            const std::string_view value = signature.substr(begin, at - begin);
            if (!value.starts_with('(')) names[index] = value.substr(value.rfind(':') + 1);
            ++index;
            begin = at + 2;  // past ", "
        } else if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        }
    }
    return names;
}

/// The values that names are looked for at. An 8-bit type is read whole. A wider one, which the compiler cannot read
/// whole, is read over the values of both 8-bit types, and a flags type at each of its bits as well; an enumerator at
/// an end of that range stops the build, as its neighbours past the end would have no name and data that names them
/// would be turned away.
template <class E>
struct NamedRange {
    using Underlying = std::underlying_type_t<E>;
    using Limits = std::numeric_limits<Underlying>;
    static_assert(sizeof(Underlying) < sizeof(std::int32_t) || std::is_same_v<Underlying, std::int32_t>,
                  "An enumeration whose names are read holds its values in a 32-bit signed integer, or in less.");
    static constexpr bool kNarrow = sizeof(Underlying) == 1;
    static constexpr std::int32_t kFirst = kNarrow || !Limits::is_signed ? Limits::min() : -128;
    static constexpr std::int32_t kLast = kNarrow ? Limits::max() : 255;
    static constexpr std::size_t kSize = kLast - kFirst + 1;
    /// The values of one signature: the compiler's time grows faster than the length of the list.
    static constexpr std::size_t kBlock = 64;
    static_assert(kSize % kBlock == 0);
    /// The bits of a wide flags type above the range, but its sign.
    static constexpr std::size_t kHighBits = kNarrow || !kIsFlags<E> ? 0 : Limits::digits - 8;
};

template <class E, std::int32_t First, std::size_t... Offsets>
constexpr auto NamesInBlock(std::index_sequence<Offsets...>) {
    return NamesOf<sizeof...(Offsets), static_cast<E>(First + static_cast<std::int32_t>(Offsets))...>();
}

template <class E, std::size_t... Blocks>
constexpr std::array<std::string_view, NamedRange<E>::kSize> NamesInRange(std::index_sequence<Blocks...>) {
    using Range = NamedRange<E>;
    std::array<std::string_view, Range::kSize> names{};
    const auto copy = [&names](std::size_t block, const auto& blockNames) {
        for (std::size_t offset = 0; offset < Range::kBlock; ++offset)
            names[block * Range::kBlock + offset] = blockNames[offset];
    };
    (copy(Blocks, NamesInBlock<E, Range::kFirst + static_cast<std::int32_t>(Blocks * Range::kBlock)>(
                      std::make_index_sequence<Range::kBlock>())),
     ...);
    return names;
}

/// The value of the bit `8 + index`.
constexpr std::int32_t HighBit(std::size_t index) {
    return std::int32_t{1} << (8 + index);
}

template <class E, std::size_t... Bits>
constexpr auto NamesOfHighBits(std::index_sequence<Bits...>) {
    return NamesOf<sizeof...(Bits), static_cast<E>(HighBit(Bits))...>();
}

template <class E>
constexpr auto NamedEnumerators() {
    using Range = NamedRange<E>;
    constexpr auto names = NamesInRange<E>(std::make_index_sequence<Range::kSize / Range::kBlock>());
    constexpr auto bits = NamesOfHighBits<E>(std::make_index_sequence<Range::kHighBits>());
    static_assert(
        Range::kNarrow || ((Range::kFirst == Range::Limits::min() || names.front().empty()) && names.back().empty()),
        "An enumerator of a type wider than 8 bits lies at an end of the values that names are read for "
        "(-128 to 255, and each bit of a flags type): its neighbours past that end would have no name.");
    constexpr std::size_t count = [&names, &bits] {
        std::size_t named = 0;
        for (const std::string_view& name : names) named += name.empty() ? 0 : 1;
        for (const std::string_view& name : bits) named += name.empty() ? 0 : 1;
        return named;
    }();
    std::array<Enumerator, count> named{};
    std::size_t next = 0;
    for (std::size_t offset = 0; offset < names.size(); ++offset) {
        if (!names[offset].empty()) named[next++] = {Range::kFirst + static_cast<std::int32_t>(offset), names[offset]};
    }
    for (std::size_t bit = 0; bit < bits.size(); ++bit) {
        if (!bits[bit].empty()) named[next++] = {HighBit(bit), bits[bit]};
    }
    return named;
}

}  // namespace Detail

/// Every enumerator of an enumeration, by ascending value.
template <class E>
    requires std::is_enum_v<E>
inline constexpr auto kEnumerators = Detail::NamedEnumerators<E>();

/// Whether a stored, sent or typed-in number stands for a value of the enumeration: the value of one of its
/// enumerators, or for flags any number that its type holds. A number beyond the type would wrap into some other value.
template <class E>
    requires std::is_enum_v<E>
constexpr bool IsEnumValue(std::int64_t number) {
    if (!std::in_range<std::underlying_type_t<E>>(number)) return false;
    if constexpr (kIsFlags<E>) return true;
    return std::ranges::any_of(kEnumerators<E>, [number](const Enumerator& named) { return named.value == number; });
}

/// The value that a number stands for; none when it stands for none.
template <class E>
    requires std::is_enum_v<E>
constexpr std::optional<E> ToEnum(std::int64_t number) {
    if (!IsEnumValue<E>(number)) return std::nullopt;
    return static_cast<E>(number);
}

/// The enumerator's name, or its number when it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    for (const Enumerator& enumerator : kEnumerators<E>) {
        if (std::cmp_equal(enumerator.value, static_cast<std::underlying_type_t<E>>(value)))
            return std::string(enumerator.name);
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace Engine
