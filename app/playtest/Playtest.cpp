/*
 * Plays the game frame by frame on a virtual clock and gathers a Report of the run. Play picks the
 * day, sets up the platform, registers assets and launches the application; then in its loop the
 * player or, for a while, the monkey acts, StepFrame moves the game on, a draw may follow, and the
 * Watcher looks at the result. The Watcher, the log subscriber and the loop all write to the one
 * Report, and its wins and deaths help decide when the loop ends.
 */
#include "app/playtest/Playtest.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>

#include "app/Registration.h"
#include "app/playtest/Monkey.h"
#include "app/playtest/Player.h"
#include "app/playtest/Trace.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/core/Allocations.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/loop/GameManager.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/zombies/Zombie.h"
#include "game/progression/guns/WeaponTypeBringer.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgrade.h"
#include "game/shared/Tags.h"
#include "game/shared/channels/Channels.h"

namespace App::Playtest {

using namespace Engine;
namespace Channels = Tarnholt::Events::Channels;

namespace {

/// Game-clock seconds that one level may take, retries and everything between levels included.
constexpr double kLevelSeconds = 900;
/// Of the day that the first run over a data folder plays.
constexpr DateTime::Parts kFirstDay{.year = 2026, .month = 3, .day = 4};
constexpr int kStartHour = 10;
/// A day, "2026-03-04", and a line end, with room to spare.
constexpr std::size_t kMaxDayFileBytes = 64;

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The day that the text names, such as "2026-03-04" and a line end; nothing when it names none.
std::optional<DateTime> DayIn(const std::string& text) {
    DateTime::Parts parts;
    char end = 0;
    // A bare date gives 3 conversions, a date with a line end 4. For "2026-03-04x" read is 4 and
    // end is 'x', so the text is refused. The search for a NUL is needed because sscanf stops at
    // the first one and would not see what follows.
    const int read = std::sscanf(text.c_str(), "%d-%d-%d%c", &parts.year, &parts.month, &parts.day, &end);
    if (read < 3 || (read == 4 && end != '\n') || text.find('\0') != std::string::npos) return std::nullopt;
    try {
        const DateTime day = DateTime::From(parts, DateTime::Kind::Utc);
        // Splitting the day again catches a date that does not exist: whether From throws for
        // 2026-02-30 or carries it over into March, the result is nothing.
        const DateTime::Parts split = day.Split();
        if (split.year != parts.year || split.month != parts.month || split.day != parts.day) return std::nullopt;
        return day;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The day after the one in the day file, or the first day; and the file then holds it, if it can. A day file that
/// cannot be read or names no day is set aside, as the game's own files are, and this run plays the first day.
DateTime TakeDay(const std::filesystem::path& file) {
    const Files files;
    DateTime day = DateTime::From(kFirstDay, DateTime::Kind::Utc);
    if (file.empty()) return day + std::chrono::hours(kStartHour);
    std::optional<std::string> text;
    std::string damage;
    try {
        text = files.Read(file, kMaxDayFileBytes);
    } catch (const FileError& failure) {
        damage = failure.what();
    }
    if (text) {
        if (const std::optional<DateTime> last = DayIn(*text)) {
            // Plain hours are enough, since a UTC day has no clock change: 2026-03-31 becomes
            // 2026-04-01.
            day = *last + std::chrono::hours(24);
        } else {
            // The message drops trailing blanks and line ends. For a text of nothing else,
            // find_last_not_of gives npos, and npos + 1 wraps to 0, so the quotes stay empty.
            damage = fmt::format("{}: \"{}\" is not a day such as 2026-03-04", file.string(),
                                 text->substr(0, text->find_last_not_of(" \n") + 1));
        }
    }
    if (!damage.empty()) {
        try {
            // Once the damaged file is set aside, control goes on to the write below, which starts
            // a new file with the first day. When that fails, the function returns before the
            // write, so the damaged file keeps its content.
            const auto kept = files.SetAside(file);
            fmt::print(stderr, "this run plays the first day, and the day file is kept as {}: {}\n",
                       kept.value_or(file).string(), damage);
        } catch (const FileError& failure) {
            // Nor is it written over.
            fmt::print(stderr, "this run plays the first day: {}; and the day file cannot be set aside: {}\n", damage,
                       failure.what());
            return day + std::chrono::hours(kStartHour);
        }
    }
    // Written before the game starts, so a run that breaks off later has still used up its day.
    // With 2026-03-04 in the file, this run plays and stores 2026-03-05.
    const DateTime::Parts parts = day.Split();
    try {
        files.Write(file, fmt::format("{:04}-{:02}-{:02}\n", parts.year, parts.month, parts.day));
    } catch (const FileError& failure) {
        // Only the next run's day depends on it.
        fmt::print(stderr, "the next run will play this day again: {}\n", failure.what());
    }
    return day + std::chrono::hours(kStartHour);
}

int Ask(std::string_view channel) {
    return LoadAsset<Channels::IntReturnEventChannelSO>(channel)->RaiseEvent();
}

/// The guns that are owned, with their upgrade levels, and the one in hand: "Pistol 3 (in hand), Revolver 0".
std::string DescribeGuns() {
    const auto catalogue = Game::WeaponTypeBringer::Instance();
    if (!catalogue) return "unknown";
    const Channels::Gun inHand =
        LoadAsset<Channels::WeaponTypeReturnEventChannelSO>("channels/Player#MainWeaponRequest")->RaiseEvent();
    const auto records =
        LoadAsset<Channels::WeaponUpgradeReturnWeaponTypeEventChannelSO>("channels/Armory#RecordRequest");
    std::string guns;
    for (const Channels::Gun& gun : catalogue->WeaponTypes()) {
        const auto record = records->RaiseEvent(gun);
        if (!record || !record->bought) continue;
        guns += fmt::format("{}{} {}{}", guns.empty() ? "" : ", ", gun->weaponName, record->upgradeLevel,
                            gun == inHand ? " (in hand)" : "");
    }
    return guns.empty() ? "none" : guns;
}

/// Watches the run: wins, deaths, the level's starts, the trace, and the pictures.
class Watcher {
public:
    // Both handlers capture this, so the Watcher must stay where it was built, and options and
    // report must outlive it. It is built before Launch, so it is connected when the game starts
    // to raise events.
    Watcher(const Options& options, Report& report) : _options(options), _report(report) {
        _wins = LoadAsset<Channels::VoidEventChannelSO>("channels/Level#Complete")->Connect([this] {
            ++_report.levelsWon;
        });
        _ready = LoadAsset<Channels::VoidEventChannelSO>("channels/Level#TapToPlayReady")->Connect([this] {
            if (_sawMenu) return;
            _sawMenu = true;
            _report.levelIndexAtStart = Ask("channels/Level#IndexRequest");
            _report.currencyAtStart = Ask("channels/Wallet#CashRequest");
            fmt::print("at the start: level index {}, currency {}, guns {}\n", _report.levelIndexAtStart,
                       _report.currencyAtStart, DescribeGuns());
        });
    }

    /// A screen is shown as the player saw it just before tapping on it.
    void BeforeFrame(const Player& player) {
        const SeenButton* tapped = player.JustTapped();
        // _screen holds the summary last pictured, so several taps on an unchanged screen give one
        // picture.
        if (_options.shotsFolder.empty() || !tapped || player.Seen().Summary() == _screen) return;
        _screen = player.Seen().Summary();
        Save(fmt::format("{}-{}", tapped->screen, tapped->name));
    }

    void AfterFrame(const Player& player) {
        const auto game = Game::Tags::Find<Game::GameManager>(Game::Tags::kGameController);
        const auto level = Game::Tags::Find<Game::LevelManager>(Game::Tags::kLevelManager);
        const auto health = game ? game->PlayerHealth() : Ref<Game::PlayerHealth>();

        const bool alive = health && health->IsPlayerAlive();
        // Counts the change from alive to not alive, so a player who lies dead for 50 frames is
        // one death. A missing health object reads as not alive too; the test for game keeps a
        // GameManager that goes with its scene from adding a death.
        if (_alive && !alive && game && game->levelLoad) ++_report.deaths;
        _alive = alive;

        const bool started = level && level->levelStart;
        if (started && !_started) _report.objectsOutsideLevel.push_back(ObjectsOutside(level->Owner()));
        _started = started;

        _trace.Add(health ? health->OnPlayerHealthRequested() : -1);
        if (const Ref<Camera> camera = Camera::Main()) _trace.Add(camera->Owner().Position());
        for (const Ref<Game::Zombie>& zombie : Slot<Scenes>().FindAll<Game::Zombie>()) {
            _trace.Add(zombie->Owner().Position());
        }
        _report.trace = _trace.Value();

        if (!_options.shotsFolder.empty()) TakeStagePicture(player, game);
    }

private:
    static std::size_t ObjectsOutside(SceneObject& levelObject) {
        std::size_t within = 0;
        levelObject.Visit([&](const SceneObject&) { ++within; });
        return Slot<Scenes>().ObjectCount() - within;
    }

    /// A stage is shown once the player has arrived there and the fight is on.
    void TakeStagePicture(const Player& player, const Ref<Game::GameManager>& game) {
        // One number stands for level and stage: level 2, index 3 gives 203, distinct while a
        // level has at most 100 stages. Outside a fight it is -1, which leaves _stage as it was,
        // so a fight resumed on the same stage gives no second picture.
        const int stage = game && game->levelLoad && player.Fighting() ? game->levelIndex * 100 + game->index : -1;
        if (stage >= 0 && stage != _stage) {
            Save(fmt::format("level{:02}-stage{}", game->levelIndex, game->index + 1));
            _screen.clear();
        }
        if (stage >= 0) _stage = stage;
    }

    void Save(std::string_view what) {
        std::string name = fmt::format("{:04}-{}", ++_pictures, what);
        // Names come from the scene and may hold a slash, which would change the path: "Menu
        // (Clone)" becomes "Menu__Clone_". The cast is needed because isalnum is undefined for a
        // negative char. The extension is added later, or its dot would be replaced too.
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '-'; }, '_');
        Slot<Drawing>().Capture().SavePng(_options.shotsFolder / (name + ".png"));
    }

    const Options& _options;
    Report& _report;
    Subscription _wins;
    Subscription _ready;
    bool _sawMenu = false;
    bool _alive = false;
    bool _started = false;
    Trace _trace;
    std::string _screen;
    int _stage = -1;
    int _pictures = 0;
};

/// Prints warnings, errors and exceptions, and keeps the last two kinds.
void WatchLogs(Report& report, std::mutex& mutex) {
    // The line goes out in one fwrite, line end included, so that lines from several threads do
    // not mix. The mutex guards report.problems alone, and Play takes the same one before it
    // returns the report.
    Slot<Log>().Written.Subscribe([&report, &mutex](LogKind kind, std::string_view line) {
        if (kind == LogKind::Info) return;
        const std::string text = fmt::format("{}: {}\n", EnumName(kind), line);
        std::fwrite(text.data(), 1, text.size(), stderr);
        if (kind == LogKind::Warning) return;
        const std::scoped_lock lock(mutex);
        report.problems.push_back(text.substr(0, text.size() - 1));
    });
}

}  // namespace

// The path is made absolute first, so that "." has a parent too. A trailing slash leaves an empty
// file name, and the parent is then the folder itself: "/runs/data/" becomes "/runs/data", which
// gives "/runs/data.playtest-day".
std::filesystem::path DayFileBeside(const std::filesystem::path& dataFolder) {
    std::filesystem::path folder = std::filesystem::absolute(dataFolder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path() / (folder.filename().string() + ".playtest-day");
}

Report Play(const Options& options) {
    const DateTime start = TakeDay(options.dayFile);
    // The report and the mutex stand before the runtime, so they are destroyed after it: the log
    // subscriber holds references to both.
    Report report;
    std::mutex logMutex;
    Runtime runtime;
    WatchLogs(report, logMutex);
    VirtualClock& clock =
        ProvideVirtualPlatform(runtime, {options.dataFolder, options.assetsFolder, options.seed}, start);
    if (options.offline) Slot<Reachability>().Force(NetworkReachability::NotReachable);
    Slot<Screen>().SetSize(options.size);
    report.drew = !options.shotsFolder.empty();
    if (report.drew) {
        std::filesystem::create_directories(options.shotsFolder);
        Slot<Drawing>().StartOffscreen();
    }
    // Comes before the Watcher, whose constructor already loads channels by name.
    RegisterEverything(Slot<Registry>());

    // A different seed from the player's, so the two do not draw the same numbers, yet one that
    // options.seed still fixes.
    Monkey monkey(options.seed ^ 0x6d6f6e6b6579ULL, options.offline);
    Player player(options.seed, !options.offline, options.spends);
    Watcher watcher(options, report);
    Slot<Application>().Launch();

    const auto now = [&] { return ToSeconds(clock.Monotonic()); };
    // The monkey comes once the first level is offered: the prompts of the boot are the player's. A network that
    // drops during the boot's own fetch is logged as an exception by design, and is tried by the failure tests.
    bool monkeyWaits = options.monkeySeconds > 0;
    bool monkeying = false;
    double monkeyEnd = 0;
    double lastProgress = 0;
    int deathsAtProgress = 0;
    int wins = 0;
    while (true) {
        if (monkeyWaits && player.Seen().Reachable(Player::kTapToPlay)) {
            monkeyWaits = false;
            monkeying = true;
            // lastProgress is set ahead to the monkey's end, so that its time does not use up the
            // level's. Started at 30 s for 120 s, both are 150, and without a win the stuck check
            // first fires after 1050 s.
            monkeyEnd = lastProgress = now() + options.monkeySeconds;
        }
        if (monkeying && now() >= monkeyEnd) {
            monkey.Finish();
            monkeying = false;
            // Only the player's wins count.
            report.levelsWon = 0;
            // Deaths are not reset, only the mark moves: after 4 deaths under the monkey and 2
            // more since, report.deaths is 6 and the stuck message says 2.
            deathsAtProgress = report.deaths;
        }
        if (monkeying) {
            monkey.Act(now());
        } else {
            // StopBeforeNextLevel cannot be undone, so the monkey's wins must be cleared before
            // this test. It is called ahead of Act, so that this frame's Act already leaves the
            // tap alone.
            if (report.levelsWon >= options.levels) player.StopBeforeNextLevel();
            player.Act(now());
            watcher.BeforeFrame(player);
        }
        if (!monkeying && player.WaitsAtNextLevel()) break;

        // Decided before the step, from what Act just saw. While the monkey plays, the player's
        // Act is not called and Fighting keeps an old value, so those frames are left out.
        const bool fight = !monkeying && player.Fighting();
        const std::uint64_t allocationsBefore = AllocationCount();
        const auto before = std::chrono::steady_clock::now();
        StepFrame(clock, Slot<FrameLoop>().FramePeriod());
        const Milliseconds spent = std::chrono::steady_clock::now() - before;
        const std::uint64_t allocations = AllocationCount() - allocationsBefore;
        if (fight) {
            report.frameMs.push_back(spent.count());
            report.allocations.push_back(allocations);
        }
        if (report.drew) {
            Drawing& drawing = Slot<Drawing>();
            const auto drawStart = std::chrono::steady_clock::now();
            drawing.Draw();
            if (fight) report.drawMs.push_back(Milliseconds(std::chrono::steady_clock::now() - drawStart).count());
            report.drawCallsMax = std::max(report.drawCallsMax, drawing.statistics.calls);
            report.trianglesMax = std::max(report.trianglesMax, drawing.statistics.triangles);
        }
        watcher.AfterFrame(player);

        if (report.levelsWon != wins) {
            wins = report.levelsWon;
            fmt::print("won {} of {} levels, after {:.0f} s of game clock; {} deaths so far\n", wins, options.levels,
                       now() - lastProgress, report.deaths);
            lastProgress = now();
            deathsAtProgress = report.deaths;
        }
        if (options.mostDeaths > 0 && report.deaths >= options.mostDeaths) break;
        // Measured from the last win: with one at 1200 s, the run gives up once the clock passes
        // 2100 s.
        if (now() - lastProgress > kLevelSeconds) {
            const auto game = Game::Tags::Find<Game::GameManager>(Game::Tags::kGameController);
            report.stuck = fmt::format(
                "stuck for {} s of game time after {} of {} levels won, with {} deaths since: at level {} ({}), on "
                "the screen with {}, waiting for {}",
                kLevelSeconds, report.levelsWon, options.levels, report.deaths - deathsAtProgress,
                Ask("channels/Level#IndexRequest") + 1,
                game ? (game->levelLoad ? fmt::format("stage {} of {}", game->index + 1, game->stageCount)
                                        : std::string("between fights"))
                     : fmt::format("in scene {}", Slot<Scenes>().Active().Name()),
                player.Seen().Summary(), player.Doing());
            break;
        }
    }
    fmt::print("at the end: guns {}\n", DescribeGuns());
    // Asked before Quit, while the game is still running to answer.
    report.levelIndex = Ask("channels/Level#IndexRequest");
    report.currency = Ask("channels/Wallet#CashRequest");
    Slot<Application>().Quit();
    // Read after Quit, so errors logged while it closes down count as well.
    report.errors = Slot<Log>().Count(LogKind::Error);
    report.exceptions = Slot<Log>().Count(LogKind::Exception);
    report.peakRssMb = PeakResidentMegabytes();
    const std::scoped_lock lock(logMutex);
    return report;
}

}  // namespace App::Playtest
