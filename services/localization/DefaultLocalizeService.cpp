/*
 * Serves texts from a language file that is copied from the package to persistent storage.
 * LoadData compares the stored hash with the one in the settings, and the copy's bytes with that
 * hash, and imports the file again if either differs. ReadTranslations then fills the table that
 * TryGet searches. File errors are logged, not passed on, so a failed load can end with an empty
 * table.
 */
#include "services/localization/DefaultLocalizeService.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/Files.h"
#include "framework/logging/Logging.h"
#include "services/localization/LocalizationUtility.h"
#include "services/localization/Polyglen.h"

namespace QuorvaneGames::Localization::inline Helpers {

namespace {

using Engine::Files;
using Engine::Slot;

bool ContinuesCharacter(char byte) {
    constexpr unsigned kTopBits = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    // In UTF-8 the bytes after a character's first one have the top bits 10. For é, stored as C3
    // A9, A9 masked with C0 gives 80 and continues the character, while C3 gives C0 and starts it.
    return (static_cast<unsigned char>(byte) & kTopBits) == kContinuation;
}

std::string_view WithoutFirstCharacter(std::string_view text) {
    // The first byte goes unconditionally, then the continuation bytes that belonged to it.
    if (!text.empty()) text.remove_prefix(1);
    while (!text.empty() && ContinuesCharacter(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view WithoutLastCharacter(std::string_view text) {
    while (text.size() > 1 && ContinuesCharacter(text.back())) text.remove_suffix(1);
    // The loop has removed the continuation bytes, so the one byte left to drop is the character's
    // first. The caller passes at least one byte.
    return text.substr(0, text.size() - 1);
}

}  // namespace

bool DefaultLocalizeService::TryGet(std::string_view key, std::string& value) const {
    const auto found = _translations.find(key);
    if (found == _translations.end()) return false;
    value = found->second;
    return true;
}

void DefaultLocalizeService::InvokeLanguageChangeWhenReady() {
    // Nothing to wait for: LoadData does its reading and copying before it returns.
    Polyglen::InvokeLanguageChange();
}

void DefaultLocalizeService::ImportLanguage(const std::string& code, const std::string& md5Hash) {
    const std::filesystem::path source = LocalizationUtility::LocalLanguageFilePath(code);
    try {
        const auto packaged = Slot<Files>().Read(source, DataUtility::kMaxSheetBytes);
        if (!packaged) throw Engine::FileError("There is no language file " + source.string());
        const std::filesystem::path target = LocalizationUtility::PersistentLanguageFilePath(code);
        // Reached when no file is at the target. Something else in its place is moved away first,
        // to make room for the write.
        if (const auto kept = Slot<Files>().Exists(target) ? std::nullopt : Slot<Files>().SetAside(target)) {
            Engine::LogWarning(Engine::Format("The language copy {0} is no file: it is kept as {1}, and copied again.",
                                              target, *kept));
        }
        Slot<Files>().Write(target, *packaged);
        // Recorded only after the write has succeeded, so a failed copy is tried again at the next
        // load. This is the hash from the settings, not one computed here; it has to be the MD5 of
        // the packaged file for the copy to pass CopyIsWhole later.
        LocalizationUtility::SetHash(code, md5Hash);
    } catch (const Engine::FileError& failure) {
        Engine::LogInfo(failure.what());
    }
}

void DefaultLocalizeService::ReadTranslations(std::string_view file) {
    _translations.clear();
    for (const std::string& line : DataUtility::Lines(file)) {
        const std::size_t equals = line.find('=');
        // Lines without a sign, or with nothing before it, are skipped silently. Only the first
        // sign splits, so a text may contain others.
        if (equals == 0 || equals == std::string::npos) continue;
        // The character on each side of the sign is dropped, whatever it is.
        const std::string_view text = WithoutFirstCharacter(std::string_view(line).substr(equals + 1));
        if (text.empty()) {
            QuorvaneGames::Utilities::Extensions::Warning(*this, "Empty translation: " + line);
        } else {
            // For "play = Go" the sign is at 5: "play " loses its space and " Go" becomes "Go".
            // Written as "play=Go", the line would give "pla" and "o". A repeated key keeps its
            // first text.
            _translations.emplace(WithoutLastCharacter(std::string_view(line).substr(0, equals)), text);
        }
    }
}

void DefaultLocalizeService::LoadData(const std::string& code) {
    const auto& hashes = Polyglen::Config()->Md5Hashes;
    // A language without a listed hash is treated as having an empty one.
    const std::string listed = hashes.contains(code) ? hashes.at(code) : "";
    std::string stored;
    const bool current = LocalizationUtility::TryGetHash(code, stored) && stored == listed;
    // The order matters: CopyIsWhole moves a damaged copy aside, so it is asked only about a copy
    // whose hash is current. An outdated one is simply overwritten.
    if (!current || !CopyIsWhole(code, stored)) ImportLanguage(code, listed);
    try {
        const std::filesystem::path copy = LocalizationUtility::PersistentLanguageFilePath(code);
        // Read even after a failed import, so an older copy can still serve. A missing file counts
        // as empty text.
        ReadTranslations(Slot<Files>().Read(copy, DataUtility::kMaxSheetBytes).value_or(""));
    } catch (const Engine::FileError& failure) {
        // Read throws before ReadTranslations can clear the table, and the former language's texts
        // would otherwise remain.
        _translations.clear();
        Engine::LogInfo(failure.what());
    }
}

// False asks the caller to import again. A damaged copy is set aside first, because the import
// would overwrite it.
bool DefaultLocalizeService::CopyIsWhole(const std::string& code, const std::string& hash) {
    const std::filesystem::path copy = LocalizationUtility::PersistentLanguageFilePath(code);
    std::string damage;
    try {
        const std::optional<std::string> bytes = Slot<Files>().Read(copy, DataUtility::kMaxSheetBytes);
        if (!bytes) {
            Engine::LogWarning(Engine::Format("The language copy {0} is missing, and is copied again.", copy));
            // There is nothing to set aside, so this skips the steps below.
            return false;
        }
        if (Engine::Md5Hex(*bytes) == hash) return true;
        damage = Engine::Format("its {0} bytes are not those that were copied", bytes->size());
    } catch (const Engine::FileError& failure) {
        // A copy that cannot be read is handled like one with the wrong bytes.
        damage = failure.what();
    }
    // Setting aside can fail by itself. That is only logged, and the result is still false, so the
    // import is attempted anyway.
    try {
        const auto kept = Slot<Files>().SetAside(copy);
        Engine::LogWarning(
            Engine::Format("The language copy {0} is damaged ({1}): it is kept as {2}, and copied again.", copy, damage,
                           kept.value_or(copy)));
    } catch (const Engine::FileError& failure) {
        Engine::LogWarning(Engine::Format("The language copy {0} is damaged ({1}), and cannot be set aside: {2}", copy,
                                          damage, failure));
    }
    return false;
}

}  // namespace QuorvaneGames::Localization::inline Helpers
