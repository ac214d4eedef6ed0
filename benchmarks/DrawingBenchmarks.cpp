/*
 * Times the drawing of one street scene with smooth edges and dissolving figures each switched on
 * or off, four combinations in all. The scene comes from a test file, and the settings and
 * materials are changed before the first draw. Triangles and calls are reported beside the time.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Drawing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/World.h"

namespace {

using namespace Engine;

constexpr float kFirstFade = 0.4F;
constexpr float kFadeApart = 0.04F;

/// A fogged street with a dozen jointed figures, at 540x960; each of them may be dissolving by an amount of its own.
void DrawStreet(benchmark::State& state) {
    Testing::World world;
    std::ifstream file(Testing::TestData("render/Street.json"));
    world.Define("Street", {std::istreambuf_iterator<char>(file), {}});
    const Ref<SceneObject> street = world.Spawn(R"({"template": "Street#Street"})");
    Slot<RenderSettings>() = {.fog = {true, 12, 70}, .smoothEdges = state.range(0) != 0};
    if (state.range(1) != 0) {
        // Each figure's parts share one amount, and the next figure gets 0.04 more: 0.4, 0.44,
        // 0.48, so a twelfth has 0.84.
        float amount = kFirstFade;
        for (const Ref<ContactShadow>& figure : street->GetComponentsInChildren<ContactShadow>()) {
            for (const Ref<MeshRenderer>& part : figure->Owner().GetComponentsInChildren<MeshRenderer>()) {
                part->OwnMaterial()->dissolve = amount;
            }
            amount += kFadeApart;
        }
    }
    Drawing& drawing = Slot<Drawing>();
    // An untimed draw takes the work that only a first one has to do.
    drawing.Draw();

    for ([[maybe_unused]] auto frame : state) drawing.Draw();
    // Read once after the loop and not averaged over the passes.
    state.counters["triangles"] = static_cast<double>(drawing.statistics.triangles);
    state.counters["calls"] = drawing.statistics.calls;
}
BENCHMARK(DrawStreet)
    ->ArgNames({"smoothEdges", "dissolving"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
