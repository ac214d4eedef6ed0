/*
 * Turns the command line into the options of one `Play` run, holds a lock on the data folder
 * meanwhile and reports the result. Messages for people go to standard error and the JSON report
 * ends standard output; the exit code follows `Report::Succeeded`.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/playtest/Playtest.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"

using namespace App::Playtest;

namespace {

constexpr int kMostLevels = 100000;
/// A year.
constexpr double kMostMonkeySeconds = 365 * 24 * 3600.0;

}  // namespace

// The handler covers the whole body. When something throws, the locals are destroyed first, so the
// lock is released and a temporary folder removed before the message is printed.
int main(int argc, char** argv) try {
    Options options{.assetsFolder = Engine::ExecutableFolder() / "assets"};
    std::string size;
    CLI::App command(
        "Plays the shipped game by touch on a virtual clock, without a display, until it has won its levels; then says "
        "where it stuck, if it did, and prints one line of JSON about the run.",
        "playtest");
    command.add_option("--levels", options.levels, "Levels to win before quitting (default: 1)")
        ->check(CLI::Range(1, kMostLevels));
    command
        .add_option(
            "--monkey", options.monkeySeconds,
            "Once the first level is offered, first spend so many seconds of game clock on random touches, focus "
            "losses and network changes")
        ->check(CLI::Range(0.0, kMostMonkeySeconds));
    const CLI::Option* dataDir = command.add_option(
        "--data-dir", options.dataFolder,
        "Where progress is kept, and carried on from (default: a new empty folder, removed afterwards)");
    command.add_option("--assets", options.assetsFolder, "The assets folder")->check(CLI::ExistingDirectory);
    command.add_option("--seed", options.seed, "Of the game's and the player's random numbers (default: 1)");
    command.add_flag("--offline", options.offline, "Play without a network");
    command.add_option("--size", size, "The screen's size in pixels, WxH (default: 540x960)");
    command.add_option("--shots", options.shotsFolder,
                       "Draw every frame, and write a PNG of each screen and each stage into this folder");
    App::QuoteRefusalsShort(command);
    CLI11_PARSE(command, argc, argv);

    if (!size.empty()) options.size = Engine::PixelSize::Parse(size);
    // An empty value, as from an unset shell variable, would look like no option at all, and
    // progress would go to a folder that is deleted afterwards.
    if (dataDir->count() > 0 && options.dataFolder.empty()) {
        throw std::invalid_argument("--data-dir is empty: give the folder where progress is kept.");
    }
    // Outlives the lock, which is declared later and so destroyed first; the folder is removed
    // after that.
    std::optional<Engine::TemporaryFolder> scratch;
    if (options.dataFolder.empty()) {
        options.dataFolder = scratch.emplace().Path();
    } else {
        // Only a folder that was named gets a day file; a scratch run leaves `dayFile` as it was.
        options.dayFile = DayFileBeside(options.dataFolder);
    }
    const Engine::DataFolderLock lock(options.dataFolder);

    const Report report = Play(options);
    // Standard output may be buffered where standard error is not, so what `Play` printed is
    // pushed out before the messages below.
    std::fflush(stdout);
    if (!report.stuck.empty()) fmt::print(stderr, "{}\n", report.stuck);
    if (report.exceptions > 0) fmt::print(stderr, "{} exceptions were logged\n", report.exceptions);
    fmt::print("{}\n", report.ToJson());
    return report.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
