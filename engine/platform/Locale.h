#pragma once

#include <span>
#include <string_view>

namespace Engine {

/// An entry of the catalogue of languages.
struct Locale {
    /// Null for a code that is not in the catalogue.
    static const Locale* Find(std::string_view code);
    static std::span<const Locale> All();

    std::string_view code;
    std::string_view englishName;
    std::string_view nativeName;
};

}  // namespace Engine
