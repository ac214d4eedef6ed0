#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const Testing::World world;
    Files& files = Slot<Files>();
    const auto file = world.DataFolder() / "new folder" / "save";
    const std::string old = std::string(40000, '\0') + "old";
    files.Write(file, old);

    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        files.FailAt(step);
        EXPECT_THAT([&] { files.Write(file, "new"); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(file.string()), HasSubstr("No space left"))));
        EXPECT_TRUE(files.Read(file) == old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }

    files.FailAt(FileStep::SyncFolder);
    EXPECT_THROW(files.Write(file, "new"), FileError);
    EXPECT_EQ(files.Read(file), "new");
}

TEST(Files, TellsAMissingFileFromOneThatCannotBeUsed) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    const auto file = world.DataFolder() / "save";
    EXPECT_EQ(files.Read(file), std::nullopt);
    EXPECT_FALSE(files.Remove(file));

    files.Write(file, "");
    EXPECT_EQ(files.Read(file), "");
    EXPECT_THROW(files.Write(file / "below a file", "x"), FileError);
    EXPECT_THROW(files.Read(world.DataFolder()), FileError);
    EXPECT_THROW(files.Remove(world.DataFolder()), FileError);
    EXPECT_TRUE(files.Remove(file));
    EXPECT_FALSE(files.Exists(file));
}

TEST(Files, AWriteRemovesOnlyWhatWritesCutShortLeftBesideIt) {
    const Testing::World world;
    Files& files = Slot<Files>();
    const auto folder = world.DataFolder();
    const auto put = [&](const std::string& name, std::chrono::minutes age) {
        files.Write(folder / name, "x");
        std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - age);
    };
    put("save.tmp-a1B2c3", std::chrono::minutes(5));
    put("save.tmp-d4E5f6", std::chrono::minutes(0));  // a write of another running game, under way
    put("save.tmp-long name", std::chrono::minutes(5));
    put("other.tmp-g7H8i9", std::chrono::minutes(5));

    files.Write(folder / "save", "new");

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
    EXPECT_THAT(left,
                testing::UnorderedElementsAre("save", "save.tmp-d4E5f6", "save.tmp-long name", "other.tmp-g7H8i9"));
}

}  // namespace
}  // namespace Engine
