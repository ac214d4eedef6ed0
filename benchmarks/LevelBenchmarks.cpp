#include <benchmark/benchmark.h>

#include <optional>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Template.h"
#include "tests/game/level/Fight.h"

namespace {

/// What the fade between two levels hides: a shipped level read for the first time and instantiated, navigation mesh
/// included, into a fight that is ready for it. Each pass has a fresh runtime, so that no file of it is read yet.
void LevelLoad(benchmark::State& state, const std::string& level) {
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        std::optional<Testing::Fight> fight;
        fight.emplace(Testing::LevelJson(R"({"name": "Empty"})"));
        state.ResumeTiming();

        const auto loaded = Engine::LoadAsset<Engine::Template>(level)->Instantiate();

        state.PauseTiming();
        const auto surface = loaded->GetComponentInChildren<Engine::NavMeshSurface>();
        if (!surface || surface->Mesh() == nullptr) state.SkipWithError("The level has no navigation mesh.");
        fight.reset();
        state.ResumeTiming();
    }
}
// The level with the largest walkable ground, 66 by 72 m.
BENCHMARK_CAPTURE(LevelLoad, Level05, std::string("levels/Level05"))->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
