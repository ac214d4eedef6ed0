#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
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

/// The values that names are looked for at: every value of the enumeration's type. Only an 8-bit type can be read
/// whole at a cost the compiler bears, so a wider one is refused rather than read in part, where an enumerator past
/// the part read would have no name and data that names it would be turned away.
template <class E>
struct NamedRange {
    using Limits = std::numeric_limits<std::underlying_type_t<E>>;
    static constexpr bool kNarrow = sizeof(std::underlying_type_t<E>) == 1;
    static_assert(kNarrow,
                  "Names are read for an enumeration of 8 bits only: declare it `: std::uint8_t`, or "
                  "`: std::int8_t` if a value is below zero.");
    // A wide one reads one block, so that the assertion above is the build's only complaint.
    static constexpr std::int32_t kFirst = kNarrow ? Limits::min() : 0;
    static constexpr std::int32_t kLast = kNarrow ? Limits::max() : 63;
    static constexpr std::size_t kSize = kLast - kFirst + 1;
    /// The values of one signature: the compiler's time grows faster than the length of the list.
    static constexpr std::size_t kBlock = 64;
    static_assert(kSize % kBlock == 0);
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

template <class E>
constexpr auto NamedEnumerators() {
    using Range = NamedRange<E>;
    constexpr auto names = NamesInRange<E>(std::make_index_sequence<Range::kSize / Range::kBlock>());
    constexpr std::size_t count = [&names] {
        std::size_t named = 0;
        for (const std::string_view& name : names) named += name.empty() ? 0 : 1;
        return named;
    }();
    std::array<Enumerator, count> named{};
    std::size_t next = 0;
    for (std::size_t offset = 0; offset < names.size(); ++offset) {
        if (!names[offset].empty()) named[next++] = {Range::kFirst + static_cast<std::int32_t>(offset), names[offset]};
    }
    return named;
}

}  // namespace Detail

/// Every enumerator of an enumeration, by ascending value.
template <class E>
    requires std::is_enum_v<E>
inline constexpr auto kEnumerators = Detail::NamedEnumerators<E>();

/// The least and the greatest value that an enumeration's type holds: a number beyond them would wrap.
template <class E>
    requires std::is_enum_v<E>
inline constexpr std::pair<std::int32_t, std::int32_t> kEnumLimits{Detail::NamedRange<E>::kFirst,
                                                                   Detail::NamedRange<E>::kLast};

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
