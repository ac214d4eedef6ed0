/*
 * Converts versions from and to text: Parse splits at the dots and fills the fields in order
 * through pointers, and ToString leaves out missing numbers.
 */
#include "engine/core/Version.h"

#include <array>

#include "engine/core/Text.h"

namespace Engine {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    const std::array numbers = {&version.major, &version.minor, &version.build, &version.revision};
    const std::vector<std::string> pieces = Split(text, ".");
    if (pieces.size() < 2 || pieces.size() > numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> number = Engine::Parse<int>(pieces[i]);
        // An empty piece fails to parse, so "1..2" is refused; white space around a number is
        // trimmed, so "1. 2" gives 1.2.
        if (!number || *number < 0) return std::nullopt;
        *numbers[i] = *number;
    }
    return version;
}

std::string Version::ToString() const {
    std::string text = std::to_string(major);
    for (const int number : {minor, build, revision}) {
        if (number != kMissing) text += '.' + std::to_string(number);
    }
    return text;
}

}  // namespace Engine
