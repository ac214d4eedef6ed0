/*
 * Checks that progress survives the trip through the Xsave file, and that a file which cannot be
 * used is set aside instead of lost. A test puts data, or something that is no file, at the path,
 * calls Load, then raises the save channel and reads the result back as NRBF. The level index lies
 * under "levels" and then "LevelController". Files set aside are numbered from 1. Faults are set
 * on the shared Files slot and stay until Mend clears them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/Files.h"
#include "game/level/LevelRegistration.h"
#include "game/level/loading/LevelController.h"
#include "game/shared/save/SavingWrapper.h"
#include "tests/support/World.h"

namespace Testing {
namespace {

using Engine::FileStep;
using Engine::LogKind;
using Engine::Value;
using Engine::ValueMap;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// A second saveable for the entity that holds the LevelController, stored under its own key. It
// starts as false, so true can only have come from the file.
struct Flag : Engine::Component, Tarnholt::SaveSystem::ISaveable {
    std::string_view SavedTypeName() const override { return "Flag"; }
    Value CaptureState() const override { return set; }
    void RestoreState(const Value& state) override { set = state.As<bool>(); }

    bool set = false;
};

class SaveFile : public testing::Test {
protected:
    static const Engine::Files& Files() { return Engine::Slot<Engine::Files>(); }
    static void Fail(FileStep step) { Engine::Slot<Engine::Files>().FailAt(step); }
    static void Mend() { Engine::Slot<Engine::Files>().SetFault({}); }
    // Goes through the channel instead of calling the wrapper, so a save is written only if the
    // wrapper is listening.
    static void RequestSave() {
        Engine::LoadAsset<Game::Channels::VoidEventChannelSO>("channels/Save#Save")->RaiseEvent();
    }

    void Store(const Value& root) const { Files().Write(path, Engine::Nrbf::Write(root)); }
    void StoreLevels(const Value& entry) const { Store(ValueMap{{"levels", entry}}); }
    // Calling value() on a failed read throws, so a missing file ends the test instead of passing
    // for an empty one.
    Value Stored() const { return Engine::Nrbf::Read(Files().Read(path, kAnyFileSize).value()); }
    std::filesystem::path Copy(int number) const {
        return world.DataFolder() / ("Xsave.damaged-" + std::to_string(number));
    }
    Value StoredIndex() const { return Stored().As<ValueMap>().At("levels").As<ValueMap>().At("LevelController"); }

    // Members are initialised in the order they are declared. The world has to come first: the
    // path lies in its data folder, and both templates are spawned in it after the callback has
    // registered the level's types and defined levels/Order.
    World world{[](Engine::Registry& registry) {
        Game::RegisterLevel(registry);
        World::Define("levels/Order", R"({"type": "LevelOrderData", "_levelOrderConfig": "Config/LevelOrderConfig",
                                          "_developmentLevelChannels": [{"_level": "levels/SpawnPoint"}]})");
    }};
    std::filesystem::path path = world.DataFolder() / "Xsave";
    Engine::Ref<Tarnholt::SaveSystem::SavingWrapper> saving =
        world.Spawn(R"({"template": "managers/Saving"})")->GetComponent<Tarnholt::SaveSystem::SavingWrapper>();
    Engine::Ref<Game::LevelController> levels =
        world.Spawn(R"({"template": "managers/Levels"})")->GetComponent<Game::LevelController>();
};

TEST_F(SaveFile, TheSampleRestoresAndASaveKeepsEveryOtherEntry) {
    std::filesystem::copy_file(TestData("Xsave"), path);
    // Taken before anything is saved, so the whole file can be compared afterwards. Only "levels",
    // which goes from 12 to 13, and lastSceneBuildIndex may differ.
    ValueMap expected = Stored().As<ValueMap>();
    saving->Load();
    EXPECT_EQ(levels->LevelIndex(), 12);

    levels->ChangeLevelIndex(1);
    RequestSave();
    expected.Set("levels", ValueMap{{"LevelController", 13}});
    expected.Set("lastSceneBuildIndex", -1);
    EXPECT_EQ(Stored(), Value(expected));
    EXPECT_THAT(world.Lines(LogKind::Error), SizeIs(0));
}

TEST_F(SaveFile, AFirstLaunchCreatesItAndADisabledEntityKeepsItsEntry) {
    saving->Load();
    RequestSave();
    // The 5 must not reach the file, since the entity is inactive when the save runs, yet the 0
    // stored earlier must not be dropped either.
    levels->ChangeLevelIndex(5);
    levels->Owner().SetActive(false);
    RequestSave();
    EXPECT_EQ(StoredIndex(), Value(0));
}

TEST_F(SaveFile, EachOneThatCannotBeDecodedIsSetAsideUnderItsOwnName) {
    // An empty file, the sample cut off after 200 bytes, and well-formed data whose root is a list
    // where a dictionary is expected.
    const std::vector<std::string> damages = {std::string(),
                                              Files().Read(TestData("Xsave"), kAnyFileSize)->substr(0, 200),
                                              Engine::Nrbf::Write(Engine::ValueList{{1, 2}})};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        Files().Write(path, damages[i]);
        saving->Load();
        RequestSave();
        EXPECT_THAT(world.TakeLines(LogKind::Error), ElementsAre(HasSubstr(Copy(int(i) + 1).string())));
        EXPECT_EQ(StoredIndex(), Value(0));
    }
    // Compared only after the last round, so a later copy that had overwritten an earlier one
    // would show.
    for (std::size_t i = 0; i < damages.size(); ++i) {
        EXPECT_EQ(Files().Read(Copy(int(i) + 1), kAnyFileSize), damages[i]);
    }
}

TEST_F(SaveFile, WhatIsNoFileInItsPlaceIsSetAsideAndTheGameIsSaved) {
    const std::filesystem::path elsewhere = world.DataFolder() / "elsewhere";
    StoreLevels(ValueMap{{"LevelController", 7}});
    // The moved save becomes the target of the symbolic link below. Its 7 must be neither loaded
    // nor overwritten through the link.
    std::filesystem::rename(path, elsewhere);
    const std::vector<std::pair<const char*, Engine::Callback<void()>>> intruders = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(path / "inside"); }},
        {"a symbolic link", [&] { std::filesystem::create_symlink(elsewhere, path); }},
    };
    for (std::size_t i = 0; i < intruders.size(); ++i) {
        SCOPED_TRACE(intruders[i].first);
        intruders[i].second();
        saving->Load();
        levels->ChangeLevelIndex(1);
        RequestSave();
        EXPECT_THAT(world.TakeLines(LogKind::Error),
                    ElementsAre(AllOf(HasSubstr(intruders[i].first), HasSubstr(Copy(int(i) + 1).string()))));
        // No round restores anything, so the index keeps counting in memory: 1, 2, 3.
        EXPECT_EQ(StoredIndex(), Value(int(i) + 1));
        // symlink_status does not follow links, so this looks at what was moved aside and not at
        // the file a link points to.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Copy(int(i) + 1))));
        // Removes the save just written, because a pipe or a link cannot be created where
        // something already exists.
        Files().Remove(path);
    }
    EXPECT_EQ(Engine::Nrbf::Read(Files().Read(elsewhere, kAnyFileSize).value()),
              Value(ValueMap{{"levels", ValueMap{{"LevelController", 7}}}}));
}

TEST_F(SaveFile, OneThatCannotBeReadIsSetAsideAndTheGameIsSavedAgain) {
    // A save is many times smaller than the limit, so a file one byte over it is no save of this game.
    const std::string overLimit =
        Engine::Nrbf::Write(ValueMap{{"levels", ValueMap{{"LevelController", 7}}}}) + std::string((1 << 20) - 40, '\0');
    // The limit is 1 << 20 = 1048576 bytes and the cut below leaves 1048577. The padding is 40
    // bytes short of the limit, so the encoded save in front of it has to be at least 41 bytes
    // long.
    const std::vector<std::pair<const char*, Engine::Callback<void()>>> damages = {
        {"No space left", [&] { Fail(FileStep::Read); }},
        {"more than", [&] { Files().Write(path, overLimit.substr(0, (1 << 20) + 1)); }},
    };
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(damages[i].first);
        StoreLevels(ValueMap{{"LevelController", 7}});
        damages[i].second();
        // Past the fault, which is the runtime's.
        const std::string damaged = Engine::Files().Read(path, kAnyFileSize).value();
        saving->Load();
        // The fault must be gone before the checks, since StoredIndex reads through the same
        // Files.
        Mend();
        levels->ChangeLevelIndex(1);
        RequestSave();
        EXPECT_THAT(world.TakeLines(LogKind::Error),
                    ElementsAre(AllOf(HasSubstr(path.string()), HasSubstr(damages[i].first),
                                      HasSubstr(Copy(int(i) + 1).string()))));
        EXPECT_EQ(StoredIndex(), Value(int(i) + 1));
        EXPECT_EQ(Files().Read(Copy(int(i) + 1), kAnyFileSize), damaged);
    }
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldFileAndTheNextSaveTriesAgain) {
    RequestSave();
    levels->ChangeLevelIndex(3);
    Fail(FileStep::Write);
    RequestSave();
    EXPECT_THAT(world.Lines(LogKind::Error), SizeIs(1));
    // Only writing fails here, so the file can still be read. It holds the 0 of the first save,
    // not a half-written 3.
    EXPECT_EQ(StoredIndex(), Value(0));
    Mend();
    RequestSave();
    EXPECT_EQ(StoredIndex(), Value(3));
}

TEST_F(SaveFile, AStateOfTheWrongShapeIsSkippedAndTheFileAsItWasIsKept) {
    const auto flag = levels->Owner().AddComponent<Flag>();
    levels->ChangeLevelIndex(4);
    // A string stands where the dictionary of states belongs, so nothing in the entry can be
    // restored. This makes the first copy.
    StoreLevels("no dictionary");
    saving->Load();
    ValueMap sample = Engine::Nrbf::Read(Files().Read(TestData("Xsave"), kAnyFileSize).value()).As<ValueMap>();
    // Only the controller's state is wrong. The flag beside it must still be restored, while the
    // index stays at the 4 set above.
    sample.Set("levels", ValueMap{{"LevelController", "twelve"}, {"Flag", true}});
    Store(sample);
    const std::string wrong = Files().Read(path, kAnyFileSize).value();
    saving->Load();
    EXPECT_THAT(world.Lines(LogKind::Error), SizeIs(2));
    EXPECT_THAT(world.Lines(LogKind::Warning), ElementsAre(HasSubstr(Copy(1).string()), HasSubstr(Copy(2).string())));
    EXPECT_EQ(levels->LevelIndex(), 4);
    EXPECT_TRUE(flag->set);

    RequestSave();
    EXPECT_EQ(StoredIndex(), Value(4));
    EXPECT_EQ(Files().Read(Copy(2), kAnyFileSize), wrong);
    // Skipping a state must not cost the file its other entries when it is next saved.
    EXPECT_EQ(Stored().As<ValueMap>().size(), sample.size());

    // A negative number has the right shape, so it is raised to 0 and no third copy is made.
    StoreLevels(ValueMap{{"LevelController", -3}});
    saving->Load();
    EXPECT_EQ(levels->LevelIndex(), 0);
    EXPECT_FALSE(Files().Exists(Copy(3)));
}

}  // namespace
}  // namespace Testing
