/*
 * Trims, splits, joins, recases and parses texts byte by byte, without asking the locale. Trim
 * underlies IsBlank and Parse, and ReplaceAll is a Split followed by a Join. Trim returns a view
 * into the caller's text, which must outlive it; the functions that build new text return strings
 * of their own.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Bytes outside a to z pass unchanged, among them all bytes of a multi-byte UTF-8 character, so
// recasing cannot break one.
char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string QuoteRefused(std::string_view text) {
    if (text.size() <= kLongestQuote) return std::string(text);
    constexpr unsigned char kContinuation = 0xC0;
    constexpr unsigned char kContinuationBits = 0x80;
    // Steps back while the first byte left out continues a character. If a three-byte character
    // starts at 199, byte 200 is a continuation and the cut moves to 199. The size check above
    // guarantees that byte 200 exists.
    std::size_t end = kLongestQuote;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & kContinuation) == kContinuationBits) --end;
    return fmt::format("{}... ({} bytes in all)", text.substr(0, end), text.size());
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

// Replacements are not searched again: "aa" with "a" turned into "aa" gives "aaaa". An empty
// `from` changes nothing, because Split then returns the text as one piece.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever without shortening the text, so it skips the
    // loop.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses and not contents, so an empty first piece still gets its separator:
        // "" and "a" joined by "," give ",a".
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping early means trailing characters, as in "12a"; a number too large for T comes back
    // as an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <>
std::optional<bool> Parse<bool>(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

// The template's body is visible only here, so these types, and `bool` above, are the ones other
// files can link against.
template std::optional<std::int32_t> Parse(std::string_view);
template std::optional<std::uint32_t> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}  // namespace Engine
