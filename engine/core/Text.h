#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Case and white space are those of ASCII, whatever the locale.
namespace Engine {

/// Empty, or only white space.
bool IsBlank(std::string_view text);
/// What an error line quotes of a value that it refuses: the text itself when it is short, and otherwise its first
/// `kLongestQuote` bytes or so, cut between characters, and its length.
std::string QuoteRefused(std::string_view text);
inline constexpr std::size_t kLongestQuote = 200;
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text, but for white space around it, as a T; nothing when it is not one or does not fit.
/// T is a 32- or 64-bit integer, `float`, `double`, or `bool` ("true" or "false" in any case).
template <class T>
std::optional<T> Parse(std::string_view text);

template <>
std::optional<bool> Parse<bool>(std::string_view text);

}  // namespace Engine
