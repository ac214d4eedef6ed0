#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A generic type is named "Outer`2[[First],[Second]]". In a file each argument also names its library.
namespace Engine::Nrbf {

inline constexpr std::string_view kObjectType = "System.Object";
inline constexpr std::string_view kStringType = "System.String";
inline constexpr std::string_view kInt32Type = "System.Int32";
inline constexpr std::string_view kListType = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryType = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairType = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparerType = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kArraySuffix = "[]";

/// The library of every type that is not the system's.
inline constexpr std::string_view kGameLibrary = "Grimvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

bool IsSystemType(std::string_view name);

std::string WithLibraries(std::string_view name);
std::string WithoutLibraries(std::string_view name);

// These take and give names without libraries.
std::string GenericName(std::string_view outer, std::initializer_list<std::string_view> arguments);
/// Empty unless the name is that of an `outer`.
std::vector<std::string_view> GenericArguments(std::string_view name, std::string_view outer);

}  // namespace Engine::Nrbf
