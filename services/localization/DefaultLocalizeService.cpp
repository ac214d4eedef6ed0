#include "services/localization/DefaultLocalizeService.h"

#include "engine/core/Log.h"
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
    return (static_cast<unsigned char>(byte) & kTopBits) == kContinuation;
}

std::string_view WithoutFirstCharacter(std::string_view text) {
    if (!text.empty()) text.remove_prefix(1);
    while (!text.empty() && ContinuesCharacter(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view WithoutLastCharacter(std::string_view text) {
    while (text.size() > 1 && ContinuesCharacter(text.back())) text.remove_suffix(1);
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
    Polyglen::InvokeLanguageChange();
}

void DefaultLocalizeService::ImportLanguage(const std::string& code, const std::string& md5Hash) {
    const std::filesystem::path source = LocalizationUtility::LocalLanguageFilePath(code);
    try {
        const auto packaged = Slot<Files>().Read(source, DataUtility::kMaxSheetBytes);
        if (!packaged) throw Engine::FileError("There is no language file " + source.string());
        Slot<Files>().Write(LocalizationUtility::PersistentLanguageFilePath(code), *packaged);
        LocalizationUtility::SetHash(code, md5Hash);
    } catch (const Engine::FileError& failure) {
        Engine::LogInfo(failure.what());
    }
}

void DefaultLocalizeService::ReadTranslations(std::string_view file) {
    _translations.clear();
    for (const std::string& line : DataUtility::Lines(file)) {
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos) continue;
        // The character on each side of the sign is dropped, whatever it is.
        const std::string_view text = WithoutFirstCharacter(std::string_view(line).substr(equals + 1));
        if (text.empty()) {
            QuorvaneGames::Utilities::Extensions::Warning(*this, "Empty translation: " + line);
        } else {
            _translations.emplace(WithoutLastCharacter(std::string_view(line).substr(0, equals)), text);
        }
    }
}

void DefaultLocalizeService::LoadData(const std::string& code) {
    const auto& hashes = Polyglen::Config()->Md5Hashes;
    const std::string listed = hashes.contains(code) ? hashes.at(code) : "";
    const std::filesystem::path copy = LocalizationUtility::PersistentLanguageFilePath(code);
    std::string stored;
    if (!LocalizationUtility::TryGetHash(code, stored) || stored != listed || !Slot<Files>().Exists(copy)) {
        ImportLanguage(code, listed);
    }
    try {
        ReadTranslations(Slot<Files>().Read(copy, DataUtility::kMaxSheetBytes).value_or(""));
    } catch (const Engine::FileError& failure) {
        _translations.clear();
        Engine::LogInfo(failure.what());
    }
}

}  // namespace QuorvaneGames::Localization::inline Helpers
