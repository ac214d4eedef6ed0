#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace QuorvaneGames::Localization::inline Models::LocalizationUtility {

/// The preference that holds the chosen language's code.
inline constexpr std::string_view PrefActiveLanguage = "PrefActiveLanguage";

/// The language files that ship with the game.
std::filesystem::path LocalLanguagesFolder();
/// The device's copies of them.
std::filesystem::path PersistentLanguagesFolder();
std::filesystem::path LocalLanguageFilePath(const std::string& code);
std::filesystem::path PersistentLanguageFilePath(const std::string& code);
/// Makes the folder of the copies if it is missing and can be made.
void CheckRootDirectory();

/// The hash that was listed for a language when it was last copied; false when there is none.
bool TryGetHash(const std::string& code, std::string& hash);
void SetHash(const std::string& code, const std::string& hash);

/// True once the marker has been set, to either value.
bool IsFirstLangInitialization();
void SetIsFirstLangInitialization(bool value);

}  // namespace QuorvaneGames::Localization::inline Models::LocalizationUtility
