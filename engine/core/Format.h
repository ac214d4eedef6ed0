#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Names.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "engine/core/Version.h"

// Values as text, the same in every locale.
namespace Engine {

/// A pattern or a form that cannot be followed.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Without a form: `True` and `False`, floats with up to 7 significant digits and doubles with up to 15, a date as
/// "12/31/2026 23:59:59", a span as "1.02:03:04.5000000", none as the empty text, lists, maps and records as JSON.
///
/// Numbers take the forms D, F, G, N and X with an optional precision ("D3", "n0"), and pictures made of `0`, `#`, `.`,
/// `,` and literal text ("000", "0.##"). Dates take G, O and pictures ("yyyy-MM-dd HH:mm:ss.fff"); spans take c and G.
/// Throws `FormatError` for any other form of those kinds.
std::string FormatValue(const Value& value, std::string_view form = {});

/// `Format`, for arguments that are known only at run time.
std::string FormatValues(std::string_view pattern, std::span<const Value> arguments);

namespace Detail {

template <class T>
Value ToFormatted(const T& argument) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(argument);
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, argument);
    } else if constexpr (std::same_as<T, long long>) {
        return static_cast<std::int64_t>(argument);
    } else if constexpr (std::derived_from<T, std::exception>) {
        return argument.what();
    } else if constexpr (requires { argument.ToString(); }) {
        return argument.ToString();
    } else if constexpr (requires { argument.string(); }) {
        return argument.string();
    } else if constexpr (requires { argument.has_value(); }) {
        return argument.has_value() ? ToFormatted(*argument) : Value();
    } else {
        return Value(argument);
    }
}

}  // namespace Detail

/// Takes whatever a `Value` holds, an enumerator (its name), an optional, a path, an exception (its message) and
/// anything with a `ToString()`.
template <class T>
std::string ToText(const T& argument, std::string_view form = {}) {
    return FormatValue(Detail::ToFormatted(argument), form);
}

/// Fills the holes `{index[,width][:form]}` as `ToText` would; "{{" and "}}" are braces. Throws `FormatError`.
///
///     Format("Wave {0} of {1:D2}: {2}", 3, 7, true)  // "Wave 3 of 07: True"
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{Detail::ToFormatted(arguments)...};
    return FormatValues(pattern, values);
}

}  // namespace Engine
