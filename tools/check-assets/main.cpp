/*
 * Sets up a runtime, loads the assets through `CheckAssets` and prints each problem to standard
 * error and a count to standard output. A single problem is enough for a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/Registration.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"

using namespace Engine;

int main(int argc, char** argv) {
    std::filesystem::path assets = ExecutableFolder() / "assets";
    CLI::App command("Loads every asset and lists all mistakes, each with its file and place.", "check-assets");
    command.add_option("--assets", assets, "The folder to check (default: the shipped assets)")
        ->check(CLI::ExistingDirectory);
    App::QuoteRefusalsShort(command);
    CLI11_PARSE(command, argc, argv);

    // Declared before the runtime, so it is removed only after the runtime has ended.
    const TemporaryFolder dataFolder;
    Problems logged;
    Runtime runtime;
    // Subscribed before registration, so that errors logged there count as mistakes along with
    // those logged while assets load.
    Slot<Log>().Written.Subscribe([&](LogKind kind, std::string_view line) {
        if (kind == LogKind::Error || kind == LogKind::Exception) logged.emplace_back(line);
    });
    ProvideVirtualPlatform(runtime, {dataFolder.Path(), assets, 1}, DateTime::FromUnixTime({}));
    App::RegisterEverything(Slot<Registry>());

    auto [assetCount, problems] = CheckAssets();
    problems.insert(problems.end(), logged.begin(), logged.end());
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("{} assets, {} mistakes\n", assetCount, problems.size());
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
