/*
 * Parses the command line, locks the data folder and runs the game until it quits. The options are
 * settled in main before Play builds the runtime, and Play then brings up platform, window,
 * drawing, sound, registered types and the first scene, in that order. A refused argument or
 * --help ends the run inside CLI11_PARSE, while a std::exception from elsewhere in main reaches
 * the handler at the bottom, which prints its message and returns failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string_view>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/Registration.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Registry.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Application.h"

using namespace Engine;

namespace {

// std::tolower is undefined for negative values other than EOF, and a plain char can be negative
// for bytes above 127, hence the unsigned char parameters.
bool SameIgnoringCase(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// A plain name is a scene of assets/scenes, in any case ("sample" is "scenes/Sample"); a path is taken as it stands.
std::string ScenePath(const std::filesystem::path& assetsFolder, const std::string& scene) {
    if (scene.empty() || scene.find('/') != std::string::npos) return scene;
    std::error_code failure;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the name then falls through to the last return as it was typed.
    for (const auto& entry : std::filesystem::directory_iterator(assetsFolder / "scenes", failure)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".json" && SameIgnoringCase(file.stem().string(), scene)) {
            return "scenes/" + file.stem().string();
        }
    }
    return "scenes/" + scene;
}

void Play(const PlatformOptions& options, PixelSize size, const std::string& scene) {
    // Stands first because the Slot lookups below need a running runtime. As a local it is torn
    // down when Play returns, while main still holds the folder lock.
    Runtime runtime;
    App::LogToConsole();
    ProvideRealPlatform(runtime, options);
    runtime.Provide<Window>(Slot<AppInfo>().productName, size);
    Slot<Drawing>().StartInWindow();
    Slot<AudioOutput>().OpenDevice();
    App::RegisterEverything(Slot<Registry>());
    Slot<Application>().Launch(ScenePath(options.assetsFolder, scene));
    RunUntilQuit();
}

}  // namespace

int main(int argc, char** argv) try {
    PlatformOptions options{.assetsFolder = ExecutableFolder() / "assets", .seed = std::random_device()()};
    std::string scene;
    std::string size;
    CLI::App command("Grimvale, an on-rails zombie shooter.", "grimvale");
    const CLI::Option* dataDir = command.add_option("--data-dir", options.dataFolder,
                                                    "Where progress is kept (default: ~/.local/share/grimvale)");
    command.add_option("--assets", options.assetsFolder, "The assets folder")->check(CLI::ExistingDirectory);
    command
        .add_option("--scene", scene,
                    "Start in this scene of assets/scenes (such as sample) instead of the loading screen")
        ->check([](const std::string& name) {
            // CLI11 takes an empty string from a check as acceptance and other text as the error.
            const auto refusal = AssetPath::Refusal(name);
            return refusal ? fmt::format("\"{}\" is not a scene's name: {}", QuoteRefused(name), *refusal) : "";
        });
    command.add_option("--size", size, "The window's size (default: 540x960)");
    command.add_option("--seed", options.seed, "Makes the random numbers repeat");
    App::QuoteRefusalsShort(command);
    CLI11_PARSE(command, argc, argv);

    // count() tells an option given as empty from one left out; without this test an empty value
    // would quietly become the default folder below.
    if (dataDir->count() > 0 && options.dataFolder.empty()) {
        throw std::invalid_argument("--data-dir is empty: give the folder where progress is kept.");
    }
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    // Two games over one folder would overwrite each other's progress.
    const DataFolderLock lock(options.dataFolder);
    Play(options, size.empty() ? Screen::kDefaultSize : PixelSize::Parse(size), scene);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
