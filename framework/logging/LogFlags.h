#pragma once

#include <cstdint>

namespace QuorvaneGames::Utilities {

/// A set of log levels. In data: a name, or a list of names.
enum class LogFlags : std::uint8_t { None = 0, Debug = 1, Info = 2, Warning = 4, Error = 8, All = 15 };

constexpr LogFlags operator|(LogFlags a, LogFlags b) {
    return static_cast<LogFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LogFlags operator&(LogFlags a, LogFlags b) {
    return static_cast<LogFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace QuorvaneGames::Utilities
