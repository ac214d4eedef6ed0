/*
 * Checks on a real disk that Files replaces files whole, refuses whatever is not a regular file
 * and keeps damaged copies under names of their own. Each test takes the Files of a fresh world
 * and works in its data folder, then compares contents and folder listings to show that nothing
 * was lost or left over. Failures come from FailAt, which makes a chosen step fail, or from the
 * system itself through limits, pipes, links, devices and huge files. Read tells a missing file,
 * which gives nullopt, from an empty one and from one it cannot use, for which it throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using std::filesystem::file_type;
using std::filesystem::path;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::kAnyFileSize;
using testing::ThrowsMessage;

// Files of this size are made with resize_file, which extends them without writing any data.
constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;

// Sorted, because a directory_iterator gives its entries in no set order.
std::vector<std::string> NamesIn(const path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const Testing::World world;
    Files& files = Slot<Files>();
    const auto file = world.DataFolder() / "new folder" / "save";
    // Zero bytes and a length far beyond that of "new" would show up a text cut at its first zero
    // or an old file overwritten in place.
    const std::string old = std::string(40000, '\0') + "old";
    files.Write(file, old);

    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        files.FailAt(step);
        EXPECT_THAT([&] { files.Write(file, "new"); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(file.string()), HasSubstr("No space left"))));
        // Compared inside EXPECT_TRUE, so that a mismatch does not print 40 KB.
        EXPECT_TRUE(files.Read(file, kAnyFileSize) == old);
        // One entry means that the failed write took its temporary file away again.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }

    // This step comes after the rename, so the write throws although the new content is already in
    // place. A caller must not take an exception as proof that the old file is still there.
    files.FailAt(FileStep::SyncFolder);
    EXPECT_THROW(files.Write(file, "new"), FileError);
    EXPECT_EQ(files.Read(file, kAnyFileSize), "new");
}

TEST(Files, TellsAMissingFileFromOneThatCannotBeUsed) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    const auto file = world.DataFolder() / "save";
    EXPECT_EQ(files.Read(file, kAnyFileSize), std::nullopt);
    EXPECT_FALSE(files.Remove(file));

    files.Write(file, "");
    // An empty file gives an empty text, not nullopt.
    EXPECT_EQ(files.Read(file, kAnyFileSize), "");
    EXPECT_THROW(files.Read(world.DataFolder(), kAnyFileSize), FileError);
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
        // The age has to be set after the write, which would itself renew the time.
        std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - age);
    };
    put("save.tmp-a1B2c3", std::chrono::minutes(5));
    put("save.tmp-d4E5f6", std::chrono::minutes(0));  // a write of another running game, under way
    put("save.tmp-long name", std::chrono::minutes(5));
    put("other.tmp-g7H8i9", std::chrono::minutes(5));

    // Of the four, one goes: it has this file's name, a suffix of six characters and an age of
    // five minutes. The others are too young, have a suffix of another form or belong to another
    // file.
    files.Write(folder / "save", "new");

    EXPECT_THAT(NamesIn(folder), ElementsAre("other.tmp-g7H8i9", "save", "save.tmp-d4E5f6", "save.tmp-long name"));
}

// Something that stands where a file or folder is expected. The kind is the wording that the error
// or warning must hold, and the type is that of the thing itself, without following a link.
struct Intruder {
    std::string kind;
    std::function<void(const path&)> make;
    file_type type;
};

TEST(Files, ReadsAndReplacesOnlyRegularFilesAndSetsAsideAnything) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    const path target = world.DataFolder() / "elsewhere";
    files.Write(target, "not ours");
    const std::vector<Intruder> intruders = {
        {"a named pipe", [](const path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, file_type::fifo},
        {"a symbolic link", [&](const path& file) { std::filesystem::create_symlink(target, file); },
         file_type::symlink},
        {"a folder", [](const path& file) { std::filesystem::create_directories(file / "inside"); },
         file_type::directory},
        // Last, for only root may make one.
        {"a device", [](const path& file) { ASSERT_EQ(mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0); },
         file_type::character},
    };
    for (const Intruder& intruder : intruders) {
        SCOPED_TRACE(intruder.kind);
        // GTEST_SKIP leaves the whole test and not just this round, which is why the device has to
        // come last.
        if (intruder.type == file_type::character && getuid() != 0) GTEST_SKIP() << "only root can make a device";
        const path file = world.DataFolder() / "save";
        intruder.make(file);
        const auto refused = ThrowsMessage<FileError>(AllOf(HasSubstr(file.string()), HasSubstr(intruder.kind)));

        // Exists answers for regular files alone, so it is false although something has the name.
        EXPECT_FALSE(files.Exists(file));
        // A pipe without a writer would leave an open for reading waiting for ever.
        EXPECT_THAT([&] { files.Read(file, kAnyFileSize); }, refused);
        EXPECT_THAT([&] { files.Write(file, "new"); }, refused);
        EXPECT_THAT([&] { files.Begin(file); }, refused);
        // symlink_status looks at the link and not at its target, so this shows that the refused
        // calls left the thing itself in place.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), intruder.type);
        // A write that followed the link would have changed this file.
        EXPECT_EQ(files.Read(target, kAnyFileSize), "not ours");

        // Setting aside works where reading and writing are refused, and it frees the name for the
        // write below.
        EXPECT_EQ(files.SetAside(file), world.DataFolder() / "save.damaged-1");
        EXPECT_EQ(std::filesystem::symlink_status(world.DataFolder() / "save.damaged-1").type(), intruder.type);
        files.Write(file, "new");
        EXPECT_EQ(files.Read(file, kAnyFileSize), "new");
        EXPECT_EQ(files.Read(target, kAnyFileSize), "not ours");

        // Frees the number 1, which each round expects. For a link, remove_all takes the link and
        // not what it points to.
        std::filesystem::remove_all(world.DataFolder() / "save.damaged-1");
        std::filesystem::remove(file);
    }
}

TEST(Files, NoFolderBelowTheRootIsFollowedAndWhatIsInItsPlaceIsSetAside) {
    Testing::World world;
    Files& files = Slot<Files>();
    const TemporaryFolder outside;
    const path theirFolder = outside.Path() / "folder";
    const path theirFile = outside.Path() / "file";
    // Has the same name as the file that the steps below work on, so a step that followed a link
    // would read, replace or remove this one.
    files.Write(theirFolder / "de.txt", "not ours");
    files.Write(theirFile, "not ours");
    // The listings also catch files added outside, such as temporary ones or copies set aside.
    const auto outsideIsAsItWas = [&] {
        EXPECT_THAT(NamesIn(outside.Path()), ElementsAre("file", "folder"));
        EXPECT_THAT(NamesIn(theirFolder), ElementsAre("de.txt"));
        EXPECT_EQ(files.Read(theirFolder / "de.txt", kAnyFileSize), "not ours");
        EXPECT_EQ(files.Read(theirFile, kAnyFileSize), "not ours");
    };
    const std::vector<Intruder> intruders = {
        {"a symbolic link", [&](const path& place) { std::filesystem::create_symlink(theirFolder, place); },
         file_type::symlink},
        {"a symbolic link", [&](const path& place) { std::filesystem::create_symlink(theirFile, place); },
         file_type::symlink},
        {"a symbolic link", [&](const path& place) { std::filesystem::create_symlink(outside.Path() / "none", place); },
         file_type::symlink},
        {"a file", [&](const path& place) { files.Write(place, "a file"); }, file_type::regular},
        {"a named pipe", [](const path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, file_type::fifo},
        // Last, for only root may make one.
        {"a device", [](const path& place) { ASSERT_EQ(mknod(place.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0); },
         file_type::character},
    };
    // Each step that a game takes on a file, deep in the folder or one below the root.
    const std::vector<std::pair<std::string, std::function<void(const path&)>>> steps = {
        {"write", [&](const path& file) { files.Write(file, "ours"); }},
        {"begin", [&](const path& file) { files.Begin(file).Append("ours"); }},
        {"keep", [&](const path& file) { files.Keep(file, "ours"); }},
        {"read", [&](const path& file) { EXPECT_EQ(files.Read(file, kAnyFileSize), std::nullopt); }},
        {"exists", [&](const path& file) { EXPECT_FALSE(files.Exists(file)); }},
        {"remove", [&](const path& file) { EXPECT_FALSE(files.Remove(file)); }},
        {"set aside", [&](const path& file) { EXPECT_EQ(files.SetAside(file), std::nullopt); }},
    };
    for (const Intruder& intruder : intruders) {
        if (intruder.type == file_type::character && getuid() != 0) GTEST_SKIP() << "only root can make a device";
        // The folder is tried right below the root and one level deeper, since each part of the
        // way has to be checked and not just the last.
        for (const path& place : {world.DataFolder() / "Languages", world.DataFolder() / "Languages" / "Old"}) {
            for (const auto& [step, take] : steps) {
                SCOPED_TRACE(intruder.kind + " at " + place.string() + ", then " + step);
                std::filesystem::create_directories(place.parent_path());
                intruder.make(place);
                // For every step, even a read or a removal, the intruder is moved aside and the
                // call then acts as if the folder were empty.
                take(place / "de.txt");
                // Exactly one warning, which names the place, what was there and where it went.
                EXPECT_THAT(world.TakeLines(LogKind::Warning),
                            ElementsAre(AllOf(HasSubstr(place.string()), HasSubstr(intruder.kind),
                                              HasSubstr(place.string() + ".damaged-1"))));
                EXPECT_EQ(std::filesystem::symlink_status(place.string() + ".damaged-1").type(), intruder.type);
                // A real folder now stands there, even after steps that write nothing.
                EXPECT_EQ(std::filesystem::symlink_status(place).type(), file_type::directory);
                outsideIsAsItWas();
                // For the deeper place the copy is Languages/Old.damaged-1 and goes with its
                // parent; for the other it lies beside Languages and needs the second removal.
                std::filesystem::remove_all(world.DataFolder() / "Languages");
                std::filesystem::remove_all(world.DataFolder() / "Languages.damaged-1");
            }
        }
    }
}

TEST(Files, AWriteBeyondTheFileSizeLimitFailsAsOnAFullDisk) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    const path file = world.DataFolder() / "save";
    files.Write(file, "old");
    constexpr rlim_t kLimit = 16384;
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Lowers just the soft limit, which a process may raise again without special rights. The
    // limit holds for the whole process, so it has to be put back for the tests that follow.
    limited.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // One byte too many. At this limit the system also sends SIGXFSZ, which by default ends the
    // process, so the error can be seen only while that signal is ignored or handled.
    EXPECT_THAT([&] { files.Write(file, std::string(kLimit + 1, 'x')); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(file.string()), HasSubstr("File too large"))));
    AppendingFile journal = files.Begin(world.DataFolder() / "journal");
    // Exactly the limit still fits; the single byte after it does not.
    journal.Append(std::string(kLimit, 'x'));
    EXPECT_THROW(journal.Append("x"), FileError);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    EXPECT_EQ(files.Read(file, kAnyFileSize), "old");
    // No temporary file of the failed write is left.
    EXPECT_THAT(NamesIn(world.DataFolder()), ElementsAre("journal", "save"));
}

TEST(Files, AReadStopsAtItsLimit) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    const path file = world.DataFolder() / "save";
    files.Write(file, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass with 100 and are refused with 99.
    EXPECT_EQ(files.Read(file, 100)->size(), 100U);
    EXPECT_THAT([&] { files.Read(file, 99); }, ThrowsMessage<FileTooLarge>(HasSubstr(file.string())));

    // Refused before anything is taken for it.
    std::filesystem::resize_file(file, kTerabyte);
    EXPECT_THROW(files.Read(file, kAnyFileSize), FileTooLarge);
}

// The sanitizers stop the program at an allocation that cannot be met, and a system that promises any amount of memory
// would let the read go on through a terabyte.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(Files, RunningOutOfMemoryWhileReadingIsAFailureOfTheRead) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    // A value of 1 tells Linux to grant every request for memory, so the allocation would not
    // fail.
    if (files.Read("/proc/sys/vm/overcommit_memory", kAnyFileSize) == "1\n") GTEST_SKIP() << "memory is overcommitted";
    const path file = world.DataFolder() / "save";
    files.Write(file, "");
    std::filesystem::resize_file(file, kTerabyte);
    // The largest possible limit lets the size pass, so it is the allocation that fails, and that
    // must arrive as a FileError with the file's name.
    EXPECT_THAT([&] { files.Read(file, std::numeric_limits<std::size_t>::max()); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(file.string()), HasSubstr("not enough memory"))));
}
#endif

TEST(Files, EveryCopySetAsideHasANameOfItsOwn) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    const path file = world.DataFolder() / "save";
    const auto copy = [&](int number) { return world.DataFolder() / ("save.damaged-" + std::to_string(number)); };
    files.Write(world.DataFolder() / "save.damaged", "an older game's copy");
    // There is no such file yet, so there is nothing to set aside or copy, and no number is used
    // up.
    EXPECT_EQ(files.SetAside(file), std::nullopt);
    EXPECT_EQ(files.KeepCopy(file, kAnyFileSize), std::nullopt);

    // Each round moves the file away, giving the copies 1, 2 and 3.
    for (const std::string damage : {"first", "second", "third"}) {
        files.Write(file, damage);
        files.SetAside(file);
    }
    files.Write(file, "readable");
    // KeepCopy leaves the file where it is and Keep stores a text it is given, yet both draw from
    // the same run of numbers as SetAside.
    EXPECT_EQ(files.KeepCopy(file, kAnyFileSize), copy(4));
    EXPECT_EQ(files.Keep(file, "a part of it"), copy(5));
    EXPECT_EQ(files.Read(file, kAnyFileSize), "readable");
    EXPECT_EQ(files.Read(copy(1), kAnyFileSize), "first");
    EXPECT_EQ(files.Read(copy(3), kAnyFileSize), "third");
    EXPECT_EQ(files.Read(copy(4), kAnyFileSize), "readable");

    // These become 6 and 7. Five numbered copies are kept, so 1 and 2 go, the oldest first, and a
    // number that has become free is not used again. The copy without a number is not counted and
    // stays.
    for (int more = 0; more < 2; ++more) files.Keep(file, "more");
    EXPECT_THAT(NamesIn(world.DataFolder()), ElementsAre("save", "save.damaged", "save.damaged-3", "save.damaged-4",
                                                         "save.damaged-5", "save.damaged-6", "save.damaged-7"));
    EXPECT_EQ(files.Read(world.DataFolder() / "save.damaged", kAnyFileSize), "an older game's copy");
}

TEST(Files, AFolderThatCannotBeWrittenFailsEveryWrite) {
    const Testing::World world;
    const Files& files = Slot<Files>();
    // Even root can make nothing here.
    const path file = "/proc/self/grimvale/save";
    const auto refused = ThrowsMessage<FileError>(HasSubstr(file.string()));
    EXPECT_THAT([&] { files.Write(file, "new"); }, refused);
    EXPECT_THAT([&] { files.Begin(file); }, refused);
    EXPECT_THAT([&] { files.Keep(file, "copy"); }, refused);
    // Reading and setting aside find no file and say so without an exception, unlike the three
    // calls that need to write.
    EXPECT_EQ(files.Read(file, kAnyFileSize), std::nullopt);
    EXPECT_EQ(files.SetAside(file), std::nullopt);
}

TEST(Files, AnAppendingFileBeginsAfreshAndAddsToTheEnd) {
    const Testing::World world;
    Files& files = Slot<Files>();
    const path file = world.DataFolder() / "journal";
    files.Write(file, "the last launch's\n");
    AppendingFile journal = files.Begin(file);
    // Begin empties the file at once, before anything is appended.
    EXPECT_EQ(files.Read(file, kAnyFileSize), "");
    journal.Append("one\n");
    journal.Append(std::string(100000, 'x') + '\n');
    // Read while the journal is still open: what was appended is in the file by the time Append
    // returns.
    EXPECT_EQ(files.Read(file, kAnyFileSize), "one\n" + std::string(100000, 'x') + '\n');

    files.FailAt(FileStep::Append);
    EXPECT_THAT([&] { journal.Append("two\n"); }, ThrowsMessage<FileError>(HasSubstr(file.string())));
    files.FailAt(FileStep::Rename);
    EXPECT_THROW(files.Begin(file), FileError);
    // 4 + 100000 + 1 bytes, as before: the failed append added nothing, and a Begin that fails at
    // its rename leaves the old journal whole.
    EXPECT_EQ(files.Read(file, kAnyFileSize)->size(), 100005U);
    EXPECT_THAT(NamesIn(world.DataFolder()), ElementsAre("journal"));
}

}  // namespace
}  // namespace Engine
