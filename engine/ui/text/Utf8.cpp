/*
 * Decodes UTF-8 one character at a time, taking the bytes it reads off the front of the caller's
 * view, so that repeated calls walk a text to its end.
 */
#include "engine/ui/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = 0x3F;
constexpr char32_t kLeadMask = 0x7F;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// By the number of bytes; anything less is an overlong form.
constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xC3 has two, so one trail byte follows,
    // while a lone trail byte such as 0x80 has one and is refused.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length >= kLeast.size()) return kReplacementCharacter;

    char32_t code = lead & (kLeadMask >> length);
    for (std::size_t taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the view, so 0xC3 followed by 'A' gives the
        // replacement and then 'A'.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return kReplacementCharacter;
        code = (code << kTrailBits) | (static_cast<unsigned char>(text.front()) & kTrailMask);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= kFirstSurrogate && code <= kLastSurrogate;
    return code < kLeast[length] || code > kLastCharacter || surrogate ? kReplacementCharacter : code;
}

}  // namespace Engine
