#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Drawing.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/World.h"

namespace {

using namespace Engine;

/// A fogged street with a dozen jointed figures, at 540x960.
void DrawStreet(benchmark::State& state) {
    Testing::World world;
    std::ifstream file(Testing::TestData("render/Street.json"));
    world.Define("Street", {std::istreambuf_iterator<char>(file), {}});
    world.Spawn(R"({"template": "Street#Street"})");
    Slot<RenderSettings>() = {.fog = {true, 12, 70}, .smoothEdges = state.range(0) != 0};
    Drawing& drawing = Slot<Drawing>();
    drawing.Draw();

    for ([[maybe_unused]] auto frame : state) drawing.Draw();
    state.counters["triangles"] = static_cast<double>(drawing.statistics.triangles);
    state.counters["calls"] = drawing.statistics.calls;
}
BENCHMARK(DrawStreet)
    ->ArgName("smoothEdges")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
