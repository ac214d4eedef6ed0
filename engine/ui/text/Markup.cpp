/*
 * Turns markup into characters, each with the emphasis of the tags around it. Next consumes tags
 * until it reaches a character; opening tags push a changed copy of the current emphasis on a
 * fixed stack, and closing tags cut the stack back. Link ids are views into the markup, which must
 * therefore outlive them.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr float kPercent = 100;
constexpr int kLargestPercentage = 1000;

std::optional<Color> ReadColor(std::string_view text) {
    constexpr int kHexadecimal = 16;
    // The terminating zero that sizeof counts makes up for the hash sign, so the lengths are 7 and
    // 9.
    if (!text.starts_with('#') || (text.size() != sizeof("rrggbb") && text.size() != sizeof("rrggbbaa"))) return {};
    Vec4 channels(1);
    text.remove_prefix(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(2)) {
        std::uint8_t level = 0;
        // Both digits must be consumed, or the whole color is refused. "#ff8000" gives 1, 128/255
        // and 0, with alpha left at 1.
        if (std::from_chars(text.data(), text.data() + 2, level, kHexadecimal).ptr != text.data() + 2) return {};
        channels[channel] = static_cast<float>(level) / UINT8_MAX;
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

bool ReadPercentage(std::string_view text, float& factor) {
    int number = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    // Nothing may follow the percent sign. A number too large for an int leaves 0 behind and is
    // refused like a real 0; "150%" gives 1.5.
    if (std::string_view(end, text.data() + text.size()) != "%" || number <= 0 || number > kLargestPercentage)
        return false;
    factor = static_cast<float>(number) / kPercent;
    return true;
}

bool Apply(std::string_view name, std::string_view value, Emphasis& emphasis) {
    if (name == "b") {
        emphasis.bold = true;
    } else if (name == "i") {
        emphasis.italic = true;
    } else if (name == "u") {
        emphasis.underlined = true;
    } else if (name == "link") {
        emphasis.link = value;
    } else if (name == "color") {
        emphasis.color = ReadColor(value);
        return emphasis.color.has_value();
    } else {
        return (name == "size" && ReadPercentage(value, emphasis.size)) ||
               (name == "indent" && ReadPercentage(value, emphasis.indent));
    }
    return true;
}

}  // namespace

std::optional<char32_t> MarkupReader::Next() {
    while (_obeysTags && _rest.starts_with('<')) {
        if (_rest.starts_with(kLessThan)) {
            _rest.remove_prefix(kLessThan.size());
            return U'<';
        }
        // Another opening bracket before the closing one means that this one is plain text, as in
        // "a < b".
        const std::size_t end = _rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>' || !Obey(_rest.substr(1, end - 1))) break;
        _rest.remove_prefix(end + 1);
    }
    if (_rest.empty()) return std::nullopt;
    return TakeCharacter(_rest);
}

bool MarkupReader::Obey(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    // Slot 0 holds the plain emphasis and is never closed, so 15 tags can be open at once; a
    // further one shows as written.
    if (_depth + 1 == _open.size()) return false;

    const std::string_view name = tag.substr(0, tag.find('='));
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

    // Working on a copy means a refused tag changes nothing. Sizes replace each other instead of
    // multiplying: 50% within 150% is 50%.
    Emphasis emphasis = Current();
    if (!Apply(name, value, emphasis)) return false;
    _open[++_depth] = {name, emphasis};
    return true;
}

bool MarkupReader::Close(std::string_view name) {
    for (std::size_t depth = _depth; depth > 0; --depth) {
        if (_open[depth].name != name) continue;
        _depth = depth - 1;
        return true;
    }
    // A tag that one further out has closed already is not worth showing.
    return name == "b" || name == "i" || name == "u" || name == "link" || name == "color";
}

}  // namespace Engine
