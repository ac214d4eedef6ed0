/*
 * Reads a paint as a colour with an optional "*" and factor, and writes it back as a plain colour.
 */
#include "engine/render/Paint.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/assets/Codec.h"

namespace Engine {
namespace {

void ReadShade(Paint& target, std::string_view factor, const Reader& reader) {
    const char* end = factor.data() + factor.size();
    const auto [stop, error] = std::from_chars(factor.data(), end, target.shade);
    // The whole text must be a number, so "0.8x" fails; the negated comparison turns away NaN
    // along with 0 and less.
    if (error != std::errc() || stop != end || !(target.shade > 0)) {
        return reader.Fail(fmt::format("expected a factor above 0 after the \"*\", found \"{}\"", factor));
    }
    target.r *= target.shade;
    target.g *= target.shade;
    target.b *= target.shade;
}

}  // namespace

void Codec<Paint>::Read(Paint& target, const Value& value, const Reader& reader) {
    // Clears the shade of an earlier read, as text without a "*" never sets it.
    target = {};
    const auto* text = value.If<std::string>();
    if (!text) return Codec<Color>::Read(target, value, reader);

    const std::size_t star = text->find('*');
    Codec<Color>::Read(target, std::string_view(*text).substr(0, star), reader);
    if (star != std::string::npos) ReadShade(target, std::string_view(*text).substr(star + 1), reader);
}

Value Codec<Paint>::Write(const Paint& source) {
    // The channels already contain the factor, so it isn't written separately.
    return Codec<Color>::Write(source);
}

}  // namespace Engine
