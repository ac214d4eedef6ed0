/*
 * Reads the command line, sets up one runtime on a virtual platform and has each subject
 * photographed in it, then saves all pictures as one sheet. The look and the picture size are
 * applied once, before the first subject, and hold for all of them. Logged exceptions do not stop
 * the run but turn its exit code into a failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/Registration.h"
#include "engine/assets/Registry.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Drawing.h"
#include "engine/render/Paint.h"
#include "engine/render/RenderSettings.h"
#include "tools/preview/Studio.h"

using namespace Engine;
using namespace Preview;

namespace {

constexpr PixelSize kStudioSize{480, 480};

void DeclareOptions(CLI::App& command, Options& options) {
    // Takes a single argument per use and splits it at commas. In `--angles 0,90 Tree` the list
    // would otherwise go on to swallow `Tree`, which is a subject.
    const auto list = [&](const char* name, auto& target, const char* help) {
        return command.add_option(name, target, help)->delimiter(',')->allow_extra_args(false);
    };
    command.add_option("subjects", options.subjects, "Meshes, particle effects, templates or scenes: paths, or JSON")
        ->required();
    command.add_option("-o,--output", options.output, "The PNG to write (default: preview.png)");
    // Not split at commas, since a companion can be JSON.
    command.add_option("--with", options.companions, "Put this beside every subject, such as an Environment")
        ->allow_extra_args(false);
    command.add_option("--assets", options.assets, "The assets folder")->check(CLI::ExistingDirectory);
    command.add_option("--size", options.size, "Of each picture (default: 480x480; 540x960 with --camera)");
    command.add_option("--columns", options.columns, "Pictures in a row of the sheet");

    list("--angles", options.angles, "Frame it from these sides: 0 sees its front (+z) and 90 its right (+x)");
    command.add_option("--pitch", options.pitch, "How far those views look down (default: 15)");
    command.add_option("--zoom", options.zoom, "Of those views")->check(CLI::PositiveNumber);
    list("--camera", options.cameras, "x,y,z: stand here instead; give it again for more pictures");
    list("--look", options.looks, "x,y,z: what each of those cameras looks at (default: along z)");
    command.add_option("--fov", options.fieldOfView, "The vertical field of view")->check(CLI::Range(1, 170));

    list("--seconds", options.seconds, "Take pictures at these moments, in rising order");
    command.add_option("--state", options.state, "Pose the first animator in this state, at those moments");
    command.add_option("--clip", options.clip, "The same for an animation clip");
    command.add_flag("--run-game", options.runGame, "Also run the game's own components, not only the engine's");

    list("--fog", options.fog, "start,end,colour");
    command.add_option("--saturation", options.saturation, "From -100 to 100");
    command.add_flag("--transparent", options.transparent, "No sky and no floor");
    command.add_flag("--gizmos", options.gizmos, "Show the components' helper shapes");
}

void ApplyLook(const Options& options) {
    // Given cameras get the shape of the default screen; studio views are square.
    const PixelSize usual = options.cameras.empty() ? kStudioSize : Screen::kDefaultSize;
    Slot<Screen>().SetSize(options.size.empty() ? usual : PixelSize::Parse(options.size));
    Slot<Drawing>().showSky = !options.transparent;
    Slot<Drawing>().showGizmos = options.gizmos;
    Slot<RenderSettings>().saturation = options.saturation;
    if (!options.fog) return;
    const auto& [start, end, color] = *options.fog;
    Slot<RenderSettings>().fog = {true, start, end, FromValue<Paint>(color, "--fog")};
}

}  // namespace

// An asset of the wrong kind throws up to the handler, which ends the run before any PNG is
// written.
int main(int argc, char** argv) try {
    Options options{.assets = ExecutableFolder() / "assets"};
    CLI::App command("Draws assets side by side into a PNG, without a display.", "preview");
    DeclareOptions(command, options);
    App::QuoteRefusalsShort(command);
    CLI11_PARSE(command, argc, argv);

    // Declared before the runtime, so the folder is still there while the runtime shuts down.
    const TemporaryFolder dataFolder;
    Runtime runtime;
    // Comes before the platform and the types are set up, so that their messages are shown.
    App::LogToConsole();
    VirtualClock& clock =
        ProvideVirtualPlatform(runtime, {dataFolder.Path(), options.assets}, DateTime::FromUnixTime({}));
    App::RegisterEverything(Slot<Registry>());
    // The hooks belong to the game's own start, so they run once, ahead of the first scene, and
    // only along with its components.
    if (options.runGame) {
        for (const Action& hook : Slot<Registry>().beforeFirstScene) Guarded(hook);
    }
    ApplyLook(options);

    std::vector<Picture> pictures;
    for (const std::string& subject : options.subjects) {
        // Ordered by subject, then moment, then side: with 2 moments and 3 angles, the first 3
        // pictures are the first subject at the first moment, and `--columns 3` gives each moment
        // a row.
        std::ranges::move(Photograph(subject, options, clock), std::back_inserter(pictures));
    }
    MakeSheet(pictures, options.columns).SavePng(options.output);
    return Slot<Log>().Count(LogKind::Exception) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
