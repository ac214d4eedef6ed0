#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

#include "app/Console.h"
#include "app/Registration.h"
#include "engine/assets/Registry.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Application.h"

using namespace Engine;

namespace {

void Play(const PlatformOptions& options, PixelSize size, const std::string& scene) {
    Runtime runtime;
    App::LogToConsole();
    ProvideRealPlatform(runtime, options);
    runtime.Provide<Window>(Slot<AppInfo>().productName, size);
    Slot<Drawing>().StartInWindow();
    Slot<AudioOutput>().OpenDevice();
    App::RegisterEverything(Slot<Registry>());
    Slot<Application>().Launch(scene.empty() || scene.find('/') != std::string::npos ? scene : "scenes/" + scene);
    RunUntilQuit();
}

}  // namespace

int main(int argc, char** argv) try {
    PlatformOptions options{.assetsFolder = ExecutableFolder() / "assets", .seed = std::random_device()()};
    std::string scene;
    std::string size;
    CLI::App command("Grimvale, an on-rails zombie shooter.", "grimvale");
    command.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: ~/.local/share/grimvale)");
    command.add_option("--assets", options.assetsFolder, "The assets folder")->check(CLI::ExistingDirectory);
    command.add_option("--scene", scene, "Start in this scene of assets/scenes instead of the loading screen");
    command.add_option("--size", size, "The window's size (default: 540x960)");
    command.add_option("--seed", options.seed, "Makes the random numbers repeat");
    CLI11_PARSE(command, argc, argv);

    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    Play(options, size.empty() ? Screen::kDefaultSize : PixelSize::Parse(size), scene);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
