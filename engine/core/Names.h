#pragma once

#include <array>
#include <cstddef>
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

namespace Detail {

inline constexpr std::size_t kNamedEnumValues = 32;

template <auto Enumerator>
constexpr auto EnumeratorName() {
    // Ends in "= Scope::Name]" for an enumerator, and in "= (Scope)7]" for any other value.
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find_last_of(":) ") + 1;
    return signature[start - 1] == ':' ? signature.substr(start, signature.size() - 1 - start) : std::string_view();
}

template <class E, std::size_t... Values>
constexpr std::array<std::string_view, sizeof...(Values)> EnumeratorNames(std::index_sequence<Values...>) {
    return {EnumeratorName<static_cast<E>(Values)>()...};
}

}  // namespace Detail

/// The names of an `enum class`, indexed by value from 0 to 31; empty where a value has none.
template <class E>
    requires std::is_enum_v<E>
inline constexpr auto kEnumNames = Detail::EnumeratorNames<E>(std::make_index_sequence<Detail::kNamedEnumValues>());

/// The enumerator's name, or its number when it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    const bool named = index < kEnumNames<E>.size() && !kEnumNames<E>[index].empty();
    return named ? std::string(kEnumNames<E>[index]) : std::to_string(static_cast<long long>(value));
}

}  // namespace Engine
