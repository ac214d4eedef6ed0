/*
 * Turns separated sheets into a table of texts by key and language code. Parse reads the whole
 * file, cuts it into lines, takes the column-to-language map from the header and files each later
 * row under its first cell. Mistakes in the content are logged and skipped, so one bad column or
 * row does not stop the rest.
 */
#include "services/localization/DataUtility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/Files.h"
#include "services/localization/Polyglen.h"

namespace QuorvaneGames::Localization::inline Utility::DataUtility {

namespace {

/// The language code of each column that has one.
std::map<std::size_t, std::string> ReadHeader(const std::vector<std::string>& cells,
                                              const LanguageConfig::LocaleList& candidates) {
    std::map<std::size_t, std::string> codes;
    // Column 0 holds the keys, so languages start at 1.
    for (std::size_t column = 1; column < cells.size(); ++column) {
        // Only the candidates count: when Parse is limited to active languages, the column of an
        // inactive one is logged and left out as well.
        const auto locale = std::ranges::find(candidates, cells[column], &Engine::Locale::englishName);
        if (locale == candidates.end()) {
            Engine::LogError(Engine::QuoteRefused(cells[column]) + " title is not a valid language.");
        } else if (std::ranges::any_of(codes, [&](const auto& taken) { return taken.second == (*locale)->code; })) {
            // The first column of a language wins; the later one gets no code, and its cells are
            // ignored.
            Engine::LogError(Engine::QuoteRefused(cells[column]) + " title not unique.");
        } else {
            codes[column] = (*locale)->code;
        }
    }
    return codes;
}

}  // namespace

std::string Md5(const std::filesystem::path& absolutePath) {
    const auto bytes = Engine::Slot<Engine::Files>().Read(absolutePath, kMaxSheetBytes);
    return bytes ? Engine::Md5Hex(*bytes) : "";
}

std::vector<std::string> Lines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first line's first cell or key.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines = Engine::Split(Engine::ReplaceAll(text, "\r\n", "\n"), "\n");
    // A final line end makes Split return an empty last part: "a\nb\n" gives a, b and an empty
    // string. One such part is dropped, while blank lines elsewhere stay.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages, TextTable& output) {
    const auto sheet = Engine::Slot<Engine::Files>().Read(path, kMaxSheetBytes);
    if (!sheet) throw Engine::FileError("There is no sheet " + path.string());
    const auto candidates = onlyActiveLanguages ? Polyglen::Config()->ActiveLocales() : Polyglen::Config()->Locales();

    std::map<std::size_t, std::string> codes;
    for (const std::string& line : Lines(*sheet)) {
        const std::vector<std::string> cells = Engine::Split(line, {&separator, 1});
        // No codes yet means that the header is still to come, so a line that names no known
        // language is followed by another try at the next line.
        if (codes.empty()) {
            codes = ReadHeader(cells, candidates);
        } else if (const auto [row, isNew] = output.try_emplace(cells.front()); isNew) {
            for (const auto& [column, code] : codes) {
                // A short row leaves out its last languages instead of storing empty texts, which
                // lets a lookup fall back to the default language. A cell that is there but empty
                // is stored.
                if (column < cells.size()) row->second[code] = cells[column];
            }
        } else {
            Engine::LogError(cells.front() + " key not unique.");
        }
    }
}

}  // namespace QuorvaneGames::Localization::inline Utility::DataUtility
