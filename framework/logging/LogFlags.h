#pragma once

#include <cstdint>

#include "engine/core/Names.h"

namespace QuorvaneGames::Utilities {

/// A set of log levels, carried as a 32-bit integer: every bit is a flag, so -1 has all levels on. In data: a name, a
/// list of names, or a number.
enum class LogFlags : std::int32_t { None = 0, Debug = 1, Info = 2, Warning = 4, Error = 8, All = 15 };

constexpr LogFlags operator|(LogFlags a, LogFlags b) {
    return static_cast<LogFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LogFlags operator&(LogFlags a, LogFlags b) {
    return static_cast<LogFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace QuorvaneGames::Utilities

template <>
inline constexpr bool Engine::kIsFlags<QuorvaneGames::Utilities::LogFlags> = true;
