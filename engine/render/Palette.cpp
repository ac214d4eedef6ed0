/*
 * Reads paints given as a "#" colour, a palette name or a non-text value, and describes the
 * palette asset that holds the names. Text is split at the first "*": the left part sets the
 * colour, then the right part scales it.
 */
#include "engine/render/Palette.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"

namespace Engine {
namespace {

constexpr std::string_view kPalettePath = "Config/Palette";

void ReadNamed(Color& target, std::string_view name, const Reader& reader) {
    // A palette that isn't found and a name it lacks end in the same failure below.
    if (const Ref<Palette> palette = Slot<AssetLibrary>().Find<Palette>(kPalettePath)) {
        if (const auto found = palette->colors.find(name); found != palette->colors.end()) {
            target = found->second;
            return;
        }
    }
    reader.Fail(fmt::format("{}.json has no colour \"{}\"", kPalettePath, name));
}

void ReadShade(Paint& target, std::string_view factor, const Reader& reader) {
    const char* end = factor.data() + factor.size();
    const auto [stop, error] = std::from_chars(factor.data(), end, target.shade);
    // Trailing characters are refused, and the negated comparison also catches NaN.
    if (error != std::errc() || stop != end || !(target.shade > 0)) {
        return reader.Fail(fmt::format("expected a factor above 0 after the \"*\", found \"{}\"", factor));
    }
    // Alpha is left alone: with "*0.8" a red of 0.5 becomes 0.4, and an alpha of 1 stays 1.
    target.r *= target.shade;
    target.g *= target.shade;
    target.b *= target.shade;
}

}  // namespace

void Codec<Paint>::Read(Paint& target, const Value& value, const Reader& reader) {
    target = {};
    const auto* text = value.If<std::string>();
    if (!text) return Codec<Color>::Read(target, value, reader);

    const std::size_t star = text->find('*');
    // Without a "*" the position is `npos`, and `substr` then takes the whole text.
    const std::string_view name = std::string_view(*text).substr(0, star);
    if (name.starts_with('#')) {
        Codec<Color>::Read(target, name, reader);
    } else {
        ReadNamed(target, name, reader);
    }
    if (star != std::string::npos) ReadShade(target, std::string_view(*text).substr(star + 1), reader);
}

Value Codec<Paint>::Write(const Paint& source) {
    // Writes the scaled channels; neither the palette name nor the factor is kept apart.
    return Codec<Color>::Write(source);
}

void Palette::Describe(Fields<Palette>& fields) {
    fields.Add("colors", &Palette::colors);
}

}  // namespace Engine
