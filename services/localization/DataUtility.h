#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneGames::Localization::inline Utility::DataUtility {

using Texts = std::map<std::string, std::string, std::less<>>;
/// By key, then by language code.
using TextTable = std::map<std::string, Texts, std::less<>>;

/// The most that a language's sheet or file may hold.
inline constexpr std::size_t kMaxSheetBytes = 16 << 20;

/// Empty when there is no such file.
std::string Md5(const std::filesystem::path& absolutePath);

/// The lines of a UTF-8 text, without a byte-order mark and with either kind of line end.
std::vector<std::string> Lines(std::string_view text);

/// Adds a sheet to `output`. Its header names languages in English, and each row starts with its key. Mistakes go to
/// the error log; a sheet that cannot be read throws `Engine::FileError`.
void Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages, TextTable& output);

}  // namespace QuorvaneGames::Localization::inline Utility::DataUtility
