#pragma once

#include <string>
#include <string_view>

#include "services/localization/BaseLocalizeHelper.h"
#include "services/localization/DataUtility.h"

namespace QuorvaneGames::Localization::inline Helpers {

/// Serves the whole application from the device's copy of one language file, with an entry a line: "key = text".
class DefaultLocalizeService final : public BaseLocalizeHelper, public ILocalizeService {
public:
    bool TryGet(std::string_view key, std::string& value) const override;
    void InvokeLanguageChangeWhenReady() override;

    /// Copies a packaged language file to the device. A failure is logged, and leaves the old copy and its hash.
    static void ImportLanguage(const std::string& code, const std::string& md5Hash);
    /// Replaces the texts with those of a language file's contents.
    void ReadTranslations(std::string_view file);

private:
    /// A copy that is current is checked against the hash that its copy stored: one that is missing, damaged,
    /// oversized or no regular file is reported, set aside and copied again.
    void LoadData(const std::string& code) override;
    /// False, with a warning, when the copy is not the one whose hash was stored; what is in its place is set aside.
    static bool CopyIsWhole(const std::string& code, const std::string& hash);

    DataUtility::Texts _translations;
};

}  // namespace QuorvaneGames::Localization::inline Helpers
