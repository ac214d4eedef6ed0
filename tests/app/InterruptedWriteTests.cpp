#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "engine/core/Names.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/store/Encryptor.h"
#include "framework/store/VaultraUtils.h"
#include "game/level/loading/LevelController.h"
#include "tests/game/progression/ShellWorld.h"

namespace Testing {
namespace {

using Engine::FileStep;

/// What a player has won: it must survive any interrupted write.
struct Progress {
    int levelIndex = 0;
    int cash = 0;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << "level " << progress.levelIndex << " with " << progress.cash;
}

/// How the game meets one failing step of its file writes.
enum class Failure {
    /// The process dies at that step: it fails, and nothing written after it reaches the disk.
    Crash,
    /// That step fails once, as on a full disk, and the game goes on.
    FullDisk,
};

struct Case {
    Failure failure;
    FileStep step;
};

std::string NameOf(const Case& failing) {
    return std::string(failing.failure == Failure::Crash ? "CrashAt" : "FullDiskAt") + Engine::EnumName(failing.step);
}

void PrintTo(const Case& failing, std::ostream* out) {
    *out << NameOf(failing);
}

bool IsWriteStep(FileStep step) {
    return step != FileStep::Read;
}

/// One short play-through: a first launch, a level won and claimed, a save and a quit, with one step of the file writes
/// failing. The relaunch that follows finds its files whole and the progress of the last save, or of the one before.
class PlayThrough : public ShellTest {
public:
    /// Fails the `count`th occurrence (from 0) of the step `failing`. False when the play-through made fewer.
    bool Play(Case failing, int count) {
        Engine::Slot<Engine::Files>().SetFault(
            [this, failing, count](FileStep step, const std::filesystem::path& file) {
                return Fault(failing, count, step, file);
            });
        Launch();
        if (HasFatalFailure()) return true;
        // A relaunch after a crash before any save begins as this one did.
        _saved.insert(_saved.begin(), Progress{LevelIndex(), Cash()});
        _progressNow = [] { return Progress{LevelIndex(), Cash()}; };
        Win();
        Tap("ClaimButton");
        WaitForMenu();
        Raise("Save#Save");
        world.Restart();
        return _failed;
    }

    void CheckRelaunch() {
        ExpectFilesWhole();
        Launch();
        ASSERT_FALSE(HasFatalFailure());
        const Progress restored{LevelIndex(), Cash()};
        const std::vector<Progress> allowed(_saved.end() - std::min<std::ptrdiff_t>(2, std::ssize(_saved)),
                                            _saved.end());
        EXPECT_THAT(allowed, testing::Contains(restored));
        EXPECT_EQ(world.Count(Engine::LogKind::Error, "damaged"), 0);
        EXPECT_EQ(world.Count(Engine::LogKind::Info, "deserialization"), 0) << "a store could not be read";
        ExpectFilesWhole();
    }

    void TestBody() override {}

private:
    int Fault(Case failing, int count, FileStep step, const std::filesystem::path& file) {
        const std::scoped_lock lock(_mutex);
        if (!IsWriteStep(step)) return 0;
        if (_crashed) return EIO;
        // The first flush of the folder comes after the rename: the file now holds the new save.
        if (step == FileStep::SyncFolder && _renamed == file && file.filename() == "Xsave" && _progressNow) {
            _saved.push_back(_progressNow());
        }
        _renamed = step == FileStep::Rename ? file : std::filesystem::path();
        if (step != failing.step || _seen++ != count) return 0;
        _failed = true;
        _crashed = failing.failure == Failure::Crash;
        return failing.failure == Failure::Crash ? EIO : ENOSPC;
    }

    /// Every file of the data folder that the game keeps reads as its kind of file, and none was set aside.
    void ExpectFilesWhole() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(world.DataFolder())) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            std::ifstream input(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(input), {}};
            EXPECT_EQ(name.find(Engine::Files::kDamagedSuffix), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " was left behind";
            if (name == "Xsave") {
                EXPECT_NO_THROW(Engine::Nrbf::Read(bytes)) << name;
            } else if (name == "preferences.json") {
                EXPECT_NO_THROW(Engine::Preferences::Parse(bytes)) << name;
            } else if (entry.path().extension() == ".vaultra") {
                using namespace QuorvaneGames::VaultraModule;
                EXPECT_NO_THROW(VaultraUtils::Deserialize(Encryptor::Decrypt(bytes))) << name;
            }
        }
    }

    std::mutex _mutex;
    int _seen = 0;
    bool _failed = false;
    bool _crashed = false;
    std::filesystem::path _renamed;
    Engine::Callback<Progress()> _progressNow;
    std::vector<Progress> _saved;
};

class InterruptedWrites : public testing::TestWithParam<Case> {};

TEST_P(InterruptedWrites, LoseNoMoreThanTheLastSaveAndDamageNoFile) {
    for (int count = 0;; ++count) {
        SCOPED_TRACE(testing::Message() << "occurrence " << count << " of the step");
        const auto run = std::make_unique<PlayThrough>();
        const bool failed = run->Play(GetParam(), count);
        if (HasFatalFailure() || !failed) {
            EXPECT_GT(count, 0) << "the play-through never took this step";
            break;
        }
        run->CheckRelaunch();
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, InterruptedWrites,
    testing::Values(Case{Failure::Crash, FileStep::Open}, Case{Failure::Crash, FileStep::Write},
                    Case{Failure::Crash, FileStep::Sync}, Case{Failure::Crash, FileStep::Rename},
                    Case{Failure::Crash, FileStep::SyncFolder}, Case{Failure::FullDisk, FileStep::Open},
                    Case{Failure::FullDisk, FileStep::Write}, Case{Failure::FullDisk, FileStep::Sync},
                    Case{Failure::FullDisk, FileStep::Rename}, Case{Failure::FullDisk, FileStep::SyncFolder}),
    [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace Testing
