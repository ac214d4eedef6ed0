/*
 * Checks when preferences reach their file and what becomes of a file that cannot be used. A new
 * Preferences object reads the file as it is constructed, so the tests use one to see what was
 * really saved. What cannot be read is moved to a numbered name beside the file, never
 * overwritten. Errors are taken from the world's log, and taking them empties it, so each round
 * sees only its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    Testing::World _world;
    // Has to stay below the world, whose data folder it needs: members are initialised in the
    // order of their declaration.
    std::filesystem::path _file = _world.DataFolder() / "preferences.json";
    std::filesystem::path Kept(int number) const {
        return _world.DataFolder() / ("preferences.json.damaged-" + std::to_string(number));
    }
};

TEST_F(PreferencesTest, AreWrittenOnPauseAndQuitAndKeepTheirKinds) {
    Slot<Preferences>().SetInt("number", -5);
    Slot<Preferences>().SetInt("deleted", 1);
    EXPECT_FALSE(Slot<Files>().Exists(_file));
    Slot<Application>().BeginPause();
    EXPECT_EQ(Preferences().GetInt("number"), -5);

    // Changed after the pause had saved, so these two changes can only survive through the save at
    // the restart.
    Slot<Preferences>().SetString("text", "7 \"ğ\"\n");
    Slot<Preferences>().DeleteKey("deleted");
    _world.Restart();

    const Preferences& preferences = Slot<Preferences>();
    EXPECT_EQ(preferences.GetString("text"), "7 \"ğ\"\n");
    // A value of another kind gives the fallback and is not converted, even though this text
    // begins with a 7.
    EXPECT_EQ(preferences.GetInt("text", 9), 9);
    EXPECT_EQ(preferences.GetString("number", "fallback"), "fallback");
    EXPECT_FALSE(preferences.HasKey("deleted"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptBesideTheNewOne) {
    // Where "a" is readable, as in the fourth text, it is still dropped: one bad member spoils the
    // whole file. The last number, 9000000000, does not fit into 32 bits.
    const std::vector<std::string> damages = {"", R"({"a": 1, "b": "cut)", "[1]", R"({"a": 1, "b": {}})",
                                              R"({"a": 9000000000})"};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        Slot<Files>().Write(_file, damages[i]);
        Preferences preferences;
        EXPECT_FALSE(preferences.HasKey("a"));
        preferences.SetInt("new", 1);
        EXPECT_TRUE(preferences.Save());

        EXPECT_EQ(Preferences().GetInt("new"), 1);
        EXPECT_THAT(_world.TakeLines(LogKind::Error), ElementsAre(HasSubstr(Kept(int(i) + 1).string())));
    }
    // Read only after all the rounds, so a later copy that replaced an earlier one would be
    // noticed.
    for (std::size_t i = 0; i < damages.size(); ++i) {
        EXPECT_EQ(Slot<Files>().Read(Kept(int(i) + 1), Testing::kAnyFileSize), damages[i]);
    }
}

TEST_F(PreferencesTest, WhatIsNoFileInTheirPlaceIsSetAsideAtTheSave) {
    // Opening a pipe for reading normally waits for a writer, so a load that simply did so would
    // hang here.
    for (const bool pipe : {true, false}) {
        if (pipe) {
            ASSERT_EQ(mkfifo(_file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(_file);
        }
        Preferences preferences;
        EXPECT_THAT(_world.TakeLines(LogKind::Error), ElementsAre(HasSubstr(_file.string())));
        preferences.SetInt("new", 1);
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences().GetInt("new"), 1);
        const auto kept = std::filesystem::symlink_status(Kept(pipe ? 1 : 2)).type();
        EXPECT_EQ(kept, pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
        // Makes room for the next round, which could not create a directory where the saved file
        // lies.
        std::filesystem::remove(_file);
    }
}

TEST_F(PreferencesTest, AFileThatCouldNotBeReadIsNotOverwritten) {
    Slot<Files>().Write(_file, R"({"precious": 1})");
    Slot<Files>().FailAt(FileStep::Read);
    Slot<Preferences>().SetInt("new", 1);
    // Reading works again before the save, but the file's content is still unknown to the
    // preferences, so they must set it aside.
    Slot<Files>().SetFault({});

    EXPECT_TRUE(Slot<Preferences>().Save());
    EXPECT_EQ(Slot<Files>().Read(Kept(1), Testing::kAnyFileSize), R"({"precious": 1})");
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    Slot<Preferences>().SetInt("number", 1);
    Slot<Files>().FailAt(FileStep::Write);
    EXPECT_FALSE(Slot<Preferences>().Save());
    EXPECT_THAT(_world.TakeLines(LogKind::Error), ElementsAre(HasSubstr("not saved")));

    Slot<Files>().SetFault({});
    // Nothing is set in between, so the value only arrives if the failed save still counted it as
    // unsaved.
    EXPECT_TRUE(Slot<Preferences>().Save());
    EXPECT_EQ(Preferences().GetInt("number"), 1);
}

}  // namespace
}  // namespace Engine
