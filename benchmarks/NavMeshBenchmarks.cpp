#include <benchmark/benchmark.h>

#include <vector>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {
namespace {

/// Ground of 60 by 120 m, the size of the largest level, with so many houses, cars and crates strewn over it.
void BuildLevelNavMesh(benchmark::State& state) {
    std::vector<NavBox> solids{{{0, -0.5F, 0}, kNoRotation, {30, 0.5F, 60}}};
    for (int i = 0; i < state.range(0); ++i) {
        const Vec3 halfSize = i % 15 == 0 ? Vec3(4, 5, 4) : i % 3 == 0 ? Vec3(1, 0.7F, 2) : Vec3(0.5F);
        const Vec3 center(i * 37 % 56 - 28, halfSize.y, i * 53 % 113 - 56);
        solids.push_back({center, AngleAxis(static_cast<float>(i * 29), kUp), halfSize});
    }
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(BuildNavMesh(solids, {}, {}));
}
BENCHMARK(BuildLevelNavMesh)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
