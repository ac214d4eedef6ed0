/*
 * Tests how the language files shipped with the game are copied to a persistent folder and read
 * from there, and how the active language is chosen. A copy is current while its stored hash
 * equals the one that the config lists; otherwise the packaged file is copied again, and the hash
 * is stored only with a whole copy. The helpers read or change the packaged text, the copy and the
 * hashes one by one, and a test then loads the language anew or restarts to see which text wins.
 * The last tests cover damaged copies, the splitting of lines, the choice at first launch and the
 * checks on the settings.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "engine/assets/AssetLibrary.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/ui/text/Font.h"
#include "services/localization/DataUtility.h"
#include "services/localization/LanguageConfig.h"
#include "services/localization/LocalizationUtility.h"
#include "tests/services/ServicesWorld.h"

namespace {

using namespace Engine;
using namespace Testing;
using QuorvaneGames::Localization::Polyglen;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace DataUtility = QuorvaneGames::Localization::Utility::DataUtility;
namespace Utility = QuorvaneGames::Localization::LocalizationUtility;

// Looks the key up in the active language; "-" stands for a key without a translation.
std::string Text(std::string_view key) {
    return Polyglen::Instance()->MainService()->Get(key, "-");
}

std::string StoredHash(const std::string& code) {
    std::string hash;
    // The result is not needed: without a stored hash the text stays empty, which is what the
    // tests compare with.
    Utility::TryGetHash(code, hash);
    return hash;
}

std::string Packaged(const std::string& code) {
    return Slot<Files>().Read(Utility::LocalLanguageFilePath(code), kAnyFileSize).value();
}

// A copy may be missing, unlike a packaged file, and "(none)" then stands for it so that a test
// can expect just that.
std::string Copy(const std::string& code) {
    return Slot<Files>().Read(Utility::PersistentLanguageFilePath(code), kAnyFileSize).value_or("(none)");
}

/// Loads a language afresh, as a change to it from another does.
void Load(const std::string& code) {
    // The detour goes through ru when en is wanted and through en otherwise, so the wanted
    // language is not the active one when it is chosen.
    Polyglen::ChangeLanguageByCode(code == "en" ? "ru" : "en");
    Polyglen::ChangeLanguageByCode(code);
}

/// Makes the text the copy of a language, as if this build had shipped it and it had been copied.
void CopyAsCurrent(const std::string& code, const std::string& text) {
    // The copy, the listed hash and the stored hash must all agree. With either hash left as it
    // was, the next load would put the packaged text over this one.
    Slot<Files>().Write(Utility::PersistentLanguageFilePath(code), text);
    Polyglen::Config()->Md5Hashes[code] = Md5Hex(text);
    Utility::SetHash(code, Md5Hex(text));
}

/// Makes every write of that language's copy fail, as on a full disk.
void BreakWritesOf(const std::string& code) {
    // The function returns the error a step is to fail with, or 0 to let it pass, so the other
    // languages and files are still written.
    Slot<Files>().SetFault([code](FileStep step, const std::filesystem::path& file) {
        return step == FileStep::Write && file == Utility::PersistentLanguageFilePath(code) ? ENOSPC : 0;
    });
}

class Localization : public testing::Test {
protected:
    void SetUp() override {
        // Set before the launch, because a first launch takes its language from the device.
        Slot<Device>().language = "en";
        world.Launch();
        ASSERT_EQ(Polyglen::ActiveLanguageCode(), "en");
    }

    ServicesWorld world;
};

TEST_F(Localization, ALanguageIsCopiedOnceAndItsHashStoredWithTheWholeCopy) {
    const std::string listed = Polyglen::Config()->Md5Hashes.at("de");
    EXPECT_EQ(listed, Md5Hex(Packaged("de")));
    EXPECT_EQ(Copy("en"), Packaged("en"));
    EXPECT_EQ(StoredHash("en"), Polyglen::Config()->Md5Hashes.at("en"));

    BreakWritesOf("de");
    Load("de");
    // The failed write leaves neither a copy nor a hash. The text is missing as well, although the
    // package has it, because texts are read from the copy.
    EXPECT_EQ(Copy("de"), "(none)");
    EXPECT_EQ(StoredHash("de"), "");
    EXPECT_EQ(Text("update.skip"), "-");
    EXPECT_EQ(world.Count(LogKind::Info, "de.txt"), 1);

    // No hash was stored for the failed copy, so this load tries again; a hash stored too early
    // would have made the missing copy count as current.
    Slot<Files>().SetFault({});
    Load("de");
    EXPECT_EQ(Copy("de"), Packaged("de"));
    EXPECT_EQ(StoredHash("de"), listed);
    EXPECT_EQ(Text("update.skip"), "SPÄTER");

    // A copy that is current is read where it is.
    CopyAsCurrent("de", "update.skip = GLEICH\n");
    Load("de");
    // The package says SPÄTER, so this word can only have come from the copy.
    EXPECT_EQ(Text("update.skip"), "GLEICH");
}

TEST_F(Localization, ANewBuildsLanguageReplacesTheStaleCopyOnlyOnceItIsWhollyWritten) {
    Slot<Files>().Write(Utility::PersistentLanguageFilePath("de"), "update.skip = ALT\n");
    Utility::SetHash("de", "the hash of an earlier build");

    BreakWritesOf("de");
    Load("de");
    // While the new file cannot be written, the old copy stays whole and in use, and its old hash
    // stays with it, which makes the next load try again.
    EXPECT_EQ(Copy("de"), "update.skip = ALT\n");
    EXPECT_EQ(StoredHash("de"), "the hash of an earlier build");
    EXPECT_EQ(Text("update.skip"), "ALT");

    Slot<Files>().SetFault({});
    Load("de");
    EXPECT_EQ(Copy("de"), Packaged("de"));
    EXPECT_EQ(StoredHash("de"), Polyglen::Config()->Md5Hashes.at("de"));
}

TEST_F(Localization, ALanguageWithoutAListedHashIsCopiedAtEveryLoad) {
    Polyglen::Config()->Md5Hashes.erase("de");
    Load("de");
    EXPECT_EQ(Text("update.skip"), "SPÄTER");
    Slot<Files>().Write(Utility::PersistentLanguageFilePath("de"), "update.skip = ALT\n");
    // With no listed hash there is nothing to compare the copy with, so it is replaced each time
    // and ALT is not seen.
    Load("de");
    EXPECT_EQ(Text("update.skip"), "SPÄTER");
}

/// The warnings since the last look that speak of the language copies.
std::vector<std::string> WarningsOfTheCopies(ServicesWorld& world) {
    // Taking the warnings clears them, so the next call sees only newer ones; those without the
    // word "Languages" are dropped.
    std::vector<std::string> lines = world.TakeLines(LogKind::Warning);
    std::erase_if(lines, [](const std::string& line) { return line.find("Languages") == std::string::npos; });
    return lines;
}

// One way to spoil a path. The copy test hands make an intact file, which it has to remove before
// putting something else there; the folder test clears the place beforehand.
struct Damage {
    std::string kind;
    std::function<void(const std::filesystem::path&)> make;
    /// What the warning says of it.
    std::string said;
};

TEST_F(Localization, ADamagedCopyIsReportedSetAsideAndCopiedAgainAtTheNextLaunch) {
    const std::filesystem::path copy = Utility::PersistentLanguageFilePath("en");
    const TemporaryFolder outside;
    Slot<Files>().Write(outside.Path() / "en.txt", "not ours");
    // The order matters to the checks at the end: whatever is set aside takes the next number, so
    // the shortened copy is 1, the oversized one 2, the pipe 3, the folder 4 and the link 5. A
    // missing copy leaves nothing to set aside.
    const std::vector<Damage> damages = {
        {"cut short", [](const auto& file) { std::filesystem::resize_file(file, 100); }, "100 bytes"},
        {"oversized", [](const auto& file) { std::filesystem::resize_file(file, DataUtility::kMaxSheetBytes + 1); },
         "more than"},
        {"a named pipe", [](const auto& file) { std::filesystem::remove(file), mkfifo(file.c_str(), 0600); },
         "a named pipe"},
        {"a folder", [](const auto& file) { std::filesystem::remove(file), std::filesystem::create_directory(file); },
         "a folder"},
        {"a symbolic link",
         [&](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_symlink(outside.Path() / "en.txt", file);
         },
         "a symbolic link"},
        {"missing", [](const auto& file) { std::filesystem::remove(file); }, "missing"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        // Each round needs a whole copy to spoil, which the round before must have restored.
        ASSERT_EQ(Copy("en"), Packaged("en"));
        damage.make(copy);
        // The copies are examined at a launch, so the damage is noticed only after a restart.
        world.Restart();
        world.Launch();
        EXPECT_THAT(WarningsOfTheCopies(world), ElementsAre(AllOf(HasSubstr(copy.string()), HasSubstr(damage.said))));
        EXPECT_EQ(Copy("en"), Packaged("en"));
        EXPECT_EQ(Text("update.skip"), "LATER");
        // A second launch without new damage has to be quiet, or the repair would be repeated at
        // each start.
        world.Restart();
        world.Launch();
        EXPECT_THAT(WarningsOfTheCopies(world), IsEmpty()) << "a copy made afresh is whole";
    }
    const std::filesystem::path kept = copy.string() + ".damaged-";
    // What was set aside is kept as it was found: the 100 bytes are still there, and the pipe and
    // the link are moved as themselves, not opened or followed.
    EXPECT_EQ(std::filesystem::file_size(kept.string() + "1"), 100U);
    EXPECT_EQ(std::filesystem::symlink_status(kept.string() + "3").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(std::filesystem::symlink_status(kept.string() + "5").type(), std::filesystem::file_type::symlink);
    EXPECT_EQ(Slot<Files>().Read(outside.Path() / "en.txt", kAnyFileSize), "not ours");
}

TEST_F(Localization, WhatIsInThePlaceOfTheLanguagesFolderIsSetAsideAndNothingOutsideIsTouched) {
    const std::filesystem::path folder = Utility::PersistentLanguagesFolder();
    const TemporaryFolder outside;
    const std::filesystem::path theirs = outside.Path() / "folder" / "en.txt";
    Slot<Files>().Write(theirs, "not ours");
    Slot<Files>().Write(outside.Path() / "file", "not ours");
    const std::vector<Damage> damages = {
        {"a link to a folder", [&](const auto& place) { std::filesystem::create_symlink(theirs.parent_path(), place); },
         "a symbolic link"},
        {"a link to a file",
         [&](const auto& place) { std::filesystem::create_symlink(outside.Path() / "file", place); },
         "a symbolic link"},
        {"a file", [](const auto& place) { Slot<Files>().Write(place, "update.skip = FILE\n"); }, "a file"},
        {"a named pipe", [](const auto& place) { mkfifo(place.c_str(), 0600); }, "a named pipe"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        // The name must be free before a link or a pipe can be made there. remove_all does not
        // follow links, so clearing the link of an earlier round leaves the outside folder alone.
        std::filesystem::remove_all(folder);
        damage.make(folder);
        world.Restart();
        world.Launch();
        // The folder is set aside first, and then the copy is found missing.
        EXPECT_THAT(WarningsOfTheCopies(world),
                    testing::Contains(AllOf(HasSubstr(folder.string()), HasSubstr(damage.said))));
        EXPECT_EQ(Copy("en"), Packaged("en"));
        EXPECT_EQ(Text("update.skip"), "LATER");
        EXPECT_EQ(Slot<Files>().Read(theirs, kAnyFileSize), "not ours");
        EXPECT_EQ(Slot<Files>().Read(outside.Path() / "file", kAnyFileSize), "not ours");
        // Still a single entry: no other file has been written through the link beside en.txt.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(theirs.parent_path()), {}), 1);
    }
}

TEST_F(Localization, LinesLoseTheCharacterOnEachSideOfTheSign) {
    const std::string file =
        "\xEF\xBB\xBF"
        "title = Red = Blue\r\n"
        "hello=world\r\n"
        "ключ=значение\r\n"
        "имя = Иван\n"
        "empty = \n"
        "= nothing before\n"
        "no sign at all\n"
        "title = Second\n";
    // Made the current copy, so that Load reads this text and does not replace it with the
    // packaged one.
    CopyAsCurrent("de", file);
    Load("de");
    // The first sign divides the line, so the value keeps its second one. The byte order mark and
    // the carriage return are gone, and the first of the two title lines wins.
    EXPECT_EQ(Text("title"), "Red = Blue");
    // One character before the sign and one after it are dropped, whatever they are. With no
    // spaces there, "hello=world" loses two letters and becomes "hell" with the value "orld".
    EXPECT_EQ(Text("hell"), "orld");
    // Whole characters are dropped, not bytes: each Cyrillic letter takes two bytes in UTF-8, and
    // losing one of them would leave broken text.
    EXPECT_EQ(Text("клю"), "начение");
    EXPECT_EQ(Text("имя"), "Иван");
    EXPECT_EQ(Text("empty"), "-");
    EXPECT_EQ(Text(""), "-");
    EXPECT_EQ(world.Count(LogKind::Warning, "Empty translation: empty = "), 1);
    // The same count for the shorter text shows that no other line, such as the one without a key
    // or the one without a sign, is reported as empty.
    EXPECT_EQ(world.Count(LogKind::Warning, "Empty translation"), 1);
}

TEST_F(Localization, TheChosenLanguageSurvivesTheLaunchAndAnUnknownOneFallsBack) {
    Polyglen::ChangeLanguageByCode("ru");
    EXPECT_EQ(Slot<Preferences>().GetString("PrefActiveLanguage"), "ru");
    EXPECT_EQ(Text("update.skip"), "ПОЗЖЕ");
    EXPECT_EQ(Polyglen::SpecialFont(), LoadAsset<Font>("ui/Fonts#BodyBold"));

    world.Restart();
    // The device now asks for another language, but the stored choice goes first.
    Slot<Device>().language = "de";
    world.Launch();
    EXPECT_EQ(Polyglen::ActiveLanguageCode(), "ru");

    // A language that the game lacks is refused with an error, and the active one stays as it was.
    EXPECT_FALSE(Polyglen::ChangeLanguageByCode("tr"));
    EXPECT_EQ(world.Count(LogKind::Error, "Cannot find a tr in existing locales."), 1);
    EXPECT_EQ(Polyglen::ActiveLanguageCode(), "ru");
    world.TakeLines(LogKind::Error);
}

TEST(FirstLaunch, TheDevicesLanguageIsChosenWhenTheGameHasIt) {
    for (const auto& [device, chosen] : {std::pair{"de", "de"}, {"ru", "ru"}, {"tr", "en"}, {"", "en"}}) {
        SCOPED_TRACE(device);
        // A fresh world for each case, since the first launch stores its choice and later ones
        // would follow that.
        ServicesWorld world;
        Slot<Device>().language = device;
        world.Launch();
        EXPECT_EQ(Polyglen::ActiveLanguageCode(), chosen);
        // The fallback is stored just like a match, so the next launch no longer depends on the
        // device.
        EXPECT_EQ(Slot<Preferences>().GetString("PrefActiveLanguage"), chosen);
    }
}

TEST(LocalizationSettings, TheAssetCheckValidatesThemAndEachListedHash) {
    struct Case {
        const char* settings;
        // A part of the expected message, or null for settings that must pass.
        const char* problem;
    };
    // Only the first settings pass. The others have, in turn, a hash that is not the file's, a
    // hash for tr, which has no file, a locale without its entry, German switched on in place of
    // English, an unknown default, a font for a language that is not listed, and the unknown
    // locale xx.
    for (const Case& the : {
             Case{R"({"locales": ["en", "de"], "ActiveLocaleSettings": {"English": true, "German": false},
                     "Md5Hashes": {"en": "1eb735fad8357aa1d1d35f07d3a33b2d"}})",
                  nullptr},
             Case{R"({"locales": ["en", "de"], "ActiveLocaleSettings": {"English": true, "German": false},
                     "Md5Hashes": {"en": "00000000000000000000000000000000"}})",
                  "Md5Hashes.en"},
             Case{R"({"locales": ["en", "tr"], "ActiveLocaleSettings": {"English": true, "Turkish": false},
                     "Md5Hashes": {"tr": "00000000000000000000000000000000"}})",
                  "a language that has a file"},
             Case{R"({"locales": ["en", "de"], "ActiveLocaleSettings": {"English": true}})", "ActiveLocaleSettings"},
             Case{R"({"locales": ["en", "de"], "ActiveLocaleSettings": {"English": false, "German": true}})",
                  "ActiveLocaleSettings"},
             Case{R"({"locales": ["en"], "ActiveLocaleSettings": {"English": true}, "DefaultLanguage": "Klingon"})",
                  "Default Language Does Not Exist!"},
             Case{R"({"locales": ["en"], "ActiveLocaleSettings": {"English": true},
                     "SpecialFonts": {"Russian": "ui/Fonts#BodyBold"}})",
                  "Font Russian does not exist"},
             Case{R"({"locales": ["en", "xx"], "ActiveLocaleSettings": {"English": true}})", "xx"},
         }) {
        SCOPED_TRACE(the.settings);
        ServicesWorld world(
            [settings = std::string(the.settings)](Registry&) { World::Define("Config/LanguageConfig", settings); });
        // As the asset check does: load, then check what has been loaded.
        Problems problems;
        // Problems can come from two places: loading may throw with those it has found, and
        // CheckLoaded adds its own to the same list, so a case passes whichever of the two finds
        // its problem.
        try {
            LoadAsset<QuorvaneGames::Localization::LanguageConfig>("Config/LanguageConfig");
        } catch (const DataError& failure) {
            problems = failure.problems;
        }
        Slot<AssetLibrary>().CheckLoaded(problems);
        if (!the.problem) {
            EXPECT_THAT(problems, testing::IsEmpty());
        } else {
            EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(the.problem)));
        }
    }
}

}  // namespace
