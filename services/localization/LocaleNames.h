/*
 * Gives a locale's English name, native name or code as a string of its own, so a caller can pass
 * a lookup's result without testing it for null.
 */
#pragma once

#include <string>

#include "engine/platform/Locale.h"

namespace QuorvaneGames::Localization::Extensions {

// Each gives the empty text for no locale.

inline std::string Name(const Engine::Locale* locale) {
    return locale ? std::string(locale->englishName) : "";
}

inline std::string NativeName(const Engine::Locale* locale) {
    return locale ? std::string(locale->nativeName) : "";
}

inline std::string Code(const Engine::Locale* locale) {
    return locale ? std::string(locale->code) : "";
}

}  // namespace QuorvaneGames::Localization::Extensions
