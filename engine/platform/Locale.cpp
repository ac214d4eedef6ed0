/*
 * Looks up languages in a table fixed at compile time; both functions hand out the table's own
 * entries, so nothing is allocated and the results stay valid for the whole run.
 */
#include "engine/platform/Locale.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr auto kCatalogue = std::to_array<Locale>({
    {"ar", "Arabic", "العربية"},
    {"de", "German", "Deutsch"},
    {"en", "English", "English"},
    {"es", "Spanish", "español"},
    {"fr", "French", "français"},
    {"id", "Indonesian", "Indonesia"},
    {"it", "Italian", "italiano"},
    {"ja", "Japanese", "日本語"},
    {"ko", "Korean", "한국어"},
    {"nl", "Dutch", "Nederlands"},
    {"pl", "Polish", "polski"},
    {"pt", "Portuguese", "português"},
    {"ru", "Russian", "русский"},
    {"sv", "Swedish", "svenska"},
    {"tr", "Turkish", "Türkçe"},
    {"uk", "Ukrainian", "українська"},
    {"vi", "Vietnamese", "Tiếng Việt"},
    {"zh", "Chinese", "中文"},
});

}  // namespace

const Locale* Locale::Find(std::string_view code) {
    // The match is exact and minds the case: "en" is found, while "EN" and "en-US" give null.
    const auto* const found = std::ranges::find(kCatalogue, code, &Locale::code);
    return found == kCatalogue.end() ? nullptr : found;
}

std::span<const Locale> Locale::All() {
    return kCatalogue;
}

}  // namespace Engine
