/*
 * Lets the automatic player play real levels and checks the Report that Play returns: wins,
 * progress, money, deaths and whether it got stuck. Progress lives in the data folder, so two
 * calls over one folder continue a game, while a new TemporaryFolder starts another. The last
 * tests run the playtest program as a child instead, because their preparations change the mounts
 * or limits of the whole process.
 */
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "app/playtest/Playtest.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "tests/app/Programs.h"
#include "tests/support/World.h"

namespace Testing {
namespace {

using namespace App::Playtest;

Report PlayOneLevel(std::uint64_t seed, const std::filesystem::path& data) {
    return Play({.levels = 1, .dataFolder = data, .assetsFolder = Engine::ExecutableFolder() / "assets", .seed = seed});
}

/// The only error line that a won level may bring: the interstitial refuses while its pause since the last one lasts.
const auto kNoProblemButARefusedInterstitial = testing::Each(testing::HasSubstr("Can't show interstitial. Wait "));

// The folder is deleted on return, so each call starts without progress and the seed alone tells
// two runs apart.
Report PlayOneLevel(std::uint64_t seed) {
    const Engine::TemporaryFolder data;
    return PlayOneLevel(seed, data.Path());
}

TEST(Playtest, WinsALevelByTouchAndGoesOnFromThereNextTime) {
    const Engine::TemporaryFolder data;
    const Report first = PlayOneLevel(7, data.Path());
    EXPECT_EQ(first.stuck, "");
    EXPECT_EQ(first.levelsWon, 1);
    EXPECT_EQ(first.levelIndex, first.levelIndexAtStart + 1);
    EXPECT_EQ(first.objectsOutsideLevel.size(), 1U);
    EXPECT_FALSE(first.frameMs.empty()) << "it fought";
    // Each also holds for an empty list, so a level without any problem passes.
    EXPECT_THAT(first.problems, kNoProblemButARefusedInterstitial);

    const Report second = PlayOneLevel(7, data.Path());
    EXPECT_EQ(second.stuck, "");
    // The second run must start where the first ended: if the first went from index 0 to 1, this
    // one starts at 1 and ends at 2.
    EXPECT_EQ(second.levelIndexAtStart, first.levelIndex);
    EXPECT_EQ(second.currencyAtStart, first.currency);
    EXPECT_EQ(second.levelIndex, first.levelIndex + 1);
    EXPECT_THAT(second.problems, kNoProblemButARefusedInterstitial);
}

TEST(Playtest, TheSameSeedPlaysTheSameAndAnotherDoesNot) {
    const Report first = PlayOneLevel(3);
    EXPECT_EQ(PlayOneLevel(3).trace, first.trace);
    EXPECT_NE(PlayOneLevel(4).trace, first.trace);
}

TEST(Playtest, APlayerWhoSpendsNothingAfterTheTutorialDiesBeforeLevelTwenty) {
    const Engine::TemporaryFolder data;
    // One death ends the run, so the player may stop well short of the 19 wins asked for. An empty
    // stuck tells that death from a player that could not go on.
    const Report thrifty = Play({.levels = 19,
                                 .dataFolder = data.Path(),
                                 .assetsFolder = Engine::ExecutableFolder() / "assets",
                                 .spends = false,
                                 .mostDeaths = 1});
    EXPECT_EQ(thrifty.deaths, 1);
    EXPECT_LT(thrifty.levelsWon, 19);
    EXPECT_EQ(thrifty.stuck, "");
}

TEST(Playtest, APlayerWhoPassesUpAGunStillSpendsOnTheGunInHand) {
    // At this seed it passes up the rifle at the tenth win, and the armory then offers it for a video alone: money kept
    // back for it would pile up, about a thousand a level, with the gun in hand left as it was.
    const Engine::TemporaryFolder data;
    const Report report = Play(
        {.levels = 12, .dataFolder = data.Path(), .assetsFolder = Engine::ExecutableFolder() / "assets", .seed = 2});
    EXPECT_EQ(report.levelsWon, 12);
    constexpr int kMostLeftUnspent = 3000;
    EXPECT_LT(report.currency, kMostLeftUnspent);
}

// What a person can play through, the player plays through too.

struct Hindrance {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores, and
    // it must be unique in the suite.
    const char* name;
    const char* sdk;
};

// GoogleTest finds this by argument type and prints the name; otherwise a failure would show the
// struct's raw bytes.
void PrintTo(const Hindrance& hindrance, std::ostream* out) {
    *out << hindrance.name;
}

class PlaysThrough : public testing::TestWithParam<Hindrance> {};

TEST_P(PlaysThrough, AndWinsItsLevels) {
    const Engine::TemporaryFolder data;
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // Play starts.
    std::ofstream(data.Path() / "sdk.json") << GetParam().sdk;
    const Report report =
        Play({.levels = 3, .dataFolder = data.Path(), .assetsFolder = Engine::ExecutableFolder() / "assets"});
    EXPECT_EQ(report.stuck, "");
    EXPECT_EQ(report.levelsWon, 3);
    EXPECT_EQ(report.exceptions, 0);
}

INSTANTIATE_TEST_SUITE_P(Each, PlaysThrough,
                         testing::Values(Hindrance{"ATestDevice",
                                                   R"({"remote": {"gameTestDeviceIds": ["playtest-device"]},
                                                "adjust": {"adId": "playtest-device"}})"},
                                         Hindrance{"NoAdEverServed", R"({"adUnits": {"*": {"noFill": true}}})"},
                                         Hindrance{"NoVideoServed", R"({"adUnits": {"rewarded": {"noFill": true},
                                                                  "rewarded-high": {"noFill": true}}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Playtest, KeepsItsDayBesideTheDataFolderAndPlaysOnWhenItCannotBeKept) {
    const Engine::TemporaryFolder work;
    const std::filesystem::path data = work.Path() / "data";
    // Joining an empty name leaves a trailing slash, as a user may type one. The day file must
    // still stand beside the folder: a suffix simply added to "data/" would land inside it.
    const std::filesystem::path day = DayFileBeside(data / "");
    EXPECT_EQ(day, work.Path() / "data.playtest-day");
    const auto play = [&] {
        return Play(
            {.levels = 1, .dataFolder = data, .dayFile = day, .assetsFolder = Engine::ExecutableFolder() / "assets"});
    };
    EXPECT_EQ(play().levelsWon, 1);
    EXPECT_EQ(Engine::Files().Read(day, kAnyFileSize), "2026-03-04\n");
    // The same folder and day file again: the second run plays the day after the one stored.
    EXPECT_EQ(play().levelsWon, 1);
    EXPECT_EQ(Engine::Files().Read(day, kAnyFileSize), "2026-03-05\n");
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename().string().find("playtest"), std::string::npos) << entry.path();
    }

    // One that cannot be read or names no day is set aside, as the game's files are, and the first day played.
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"too large", [&] { Engine::Files().Write(day, std::string(65, '1')); }},
        {"no day", [&] { Engine::Files().Write(day, "2026-02-30\n"); }},
        {"a folder", [&] { std::filesystem::remove(day), std::filesystem::create_directories(day / "inside"); }},
    };
    // The damages pile up in one folder, so the copies set aside are numbered on: the first case
    // leaves .damaged-1, the third .damaged-3.
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(damages[i].first);
        damages[i].second();
        // Noted before playing, because the run puts a new day file in this place.
        const auto before = std::filesystem::symlink_status(day).type();
        // A folder has no bytes to compare; it leaves this empty and skips the check of contents
        // below.
        const std::string bytes = before == std::filesystem::file_type::regular ? Contents(day) : "";
        EXPECT_EQ(play().levelsWon, 1);
        EXPECT_EQ(Engine::Files().Read(day, kAnyFileSize), "2026-03-04\n");
        const std::filesystem::path kept = day.string() + ".damaged-" + std::to_string(i + 1);
        EXPECT_EQ(std::filesystem::symlink_status(kept).type(), before);
        if (!bytes.empty()) {
            EXPECT_EQ(Contents(kept), bytes);
        }
    }
}

/// In a mount namespace of the child's own, the folder becomes read-only, or full.
bool MakeReadOnly(const char* folder) {
    // The order matters. Private mounts keep the changes from spreading to the machine, the bind
    // makes the folder a mount of its own, and a second call is needed because a plain bind
    // ignores the read-only flag.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool MakeFull(const char* folder) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("full", folder, "tmpfs", 0, "size=8k") != 0)
        return false;
    // A buffer on the stack, because after a fork the heap's lock may be held by a thread that the
    // child does not have.
    char name[4096];
    snprintf(name, sizeof name, "%s/filler", folder);
    const int file = open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    static const char block[4096] = {};
    // A short write still counts as progress and goes round again; with 4 kB pages, two blocks
    // fill the 8 kB and the third write fails. If the file did not open, the first write fails and
    // the function returns false.
    while (write(file, block, sizeof block) > 0) {
    }
    return file >= 0;
}

/// Every file that grows beyond 16 kB fails its write.
bool LimitFileSize(const char*) {
    // The limit survives execve and also covers the files that take the program's output. A write
    // beyond it raises SIGXFSZ, which by default ends the process, so an exit status of 0 shows
    // that the program outlives it.
    constexpr rlim_t kLimit = 16 * 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = kLimit;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

struct Folder {
    const char* name;
    // Runs between fork and execve with the data folder's path; false makes the child exit with
    // kNotPrepared.
    bool (*prepare)(const char*);
    /// How its failed writes are reported.
    const char* failure;
};

void PrintTo(const Folder& folder, std::ostream* out) {
    *out << folder.name;
}

class PlaysOverAFolder : public testing::TestWithParam<Folder> {};

TEST_P(PlaysOverAFolder, ThatCannotBeWritten) {
    const Engine::TemporaryFolder work;
    const std::filesystem::path data = work.Path() / "data";
    // Made beforehand, since a mount needs an existing folder. The output files go to its parent
    // and stay writable in the mounted cases.
    std::filesystem::create_directory(data);
    Program playtest("playtest", {"--levels", "1", "--data-dir", data.string()}, work.Path(), GetParam().prepare, data);
    const int status = playtest.Wait();
    if (status == Program::kNotPrepared) GTEST_SKIP() << "this machine lets no test mount a folder";
    EXPECT_EQ(status, 0) << playtest.Err();
    EXPECT_THAT(playtest.Out(), testing::HasSubstr("won 1 of 1 levels")) << playtest.Err();
    // These are the system's own error texts, so the reason for the failed write must reach the
    // user.
    EXPECT_THAT(playtest.Err(), testing::HasSubstr(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(Each, PlaysOverAFolder,
                         testing::Values(Folder{"ReadOnly", &MakeReadOnly, "Read-only file system"},
                                         Folder{"Full", &MakeFull, "No space left on device"},
                                         Folder{"UnderAFileSizeLimit", &LimitFileSize, "File too large"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
