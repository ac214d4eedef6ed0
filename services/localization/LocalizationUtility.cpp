/*
 * Builds the paths of the packaged language files and of their copies on the device, and keeps the
 * import state in the preferences. Both folders use the same file name for a code, so a packaged
 * file and its copy differ only in their root. The hashes and the first-run marker live apart from
 * the files, so deleting the copies does not clear them.
 */
#include "services/localization/LocalizationUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace QuorvaneGames::Localization::inline Models::LocalizationUtility {

namespace {

using Engine::Preferences;
using Engine::Slot;

constexpr std::string_view kFolder = "Languages";
// One entry for each language: the code fr gives PlayerPrefsLangImported_fr. Reading and writing
// must format it alike, or a stored hash is not found again.
constexpr std::string_view kHashKey = "PlayerPrefsLangImported_{0}";
constexpr std::string_view kFirstRunKey = "PlayerPrefsFirstLangInitialization";

}  // namespace

std::filesystem::path LocalLanguagesFolder() {
    return Slot<Engine::AppInfo>().packagedFolder / kFolder;
}

std::filesystem::path PersistentLanguagesFolder() {
    return Slot<Engine::AppInfo>().dataFolder / kFolder;
}

std::filesystem::path LocalLanguageFilePath(const std::string& code) {
    return LocalLanguagesFolder() / (code + ".txt");
}

std::filesystem::path PersistentLanguageFilePath(const std::string& code) {
    return PersistentLanguagesFolder() / (code + ".txt");
}

void CheckRootDirectory() {
    try {
        Slot<Engine::Files>().MakeFolder(PersistentLanguagesFolder());
    } catch (const Engine::FileError&) {
        // The next copy into it fails too, and says why.
    }
}

bool TryGetHash(const std::string& code, std::string& hash) {
    hash = Slot<Preferences>().GetString(Engine::Format(kHashKey, code));
    // An empty stored hash counts as none.
    return !hash.empty();
}

void SetHash(const std::string& code, const std::string& hash) {
    Slot<Preferences>().SetString(Engine::Format(kHashKey, code), hash);
}

bool IsFirstLangInitialization() {
    return Slot<Preferences>().HasKey(kFirstRunKey);
}

void SetIsFirstLangInitialization(bool value) {
    Slot<Preferences>().SetInt(kFirstRunKey, value ? 1 : 0);
}

}  // namespace QuorvaneGames::Localization::inline Models::LocalizationUtility
