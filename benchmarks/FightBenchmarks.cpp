#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Allocations.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/SystemClock.h"
#include "tests/game/level/Fight.h"

namespace {

using Testing::Fight;
using Seconds = std::chrono::duration<double>;

constexpr int kRowLength = 10;
constexpr int kWarmUpFrames = 30;
/// Few enough that the horde is still on its way in the last.
constexpr int kMeasuredFrames = 300;

Seconds TimeInLibraries() {
    return Engine::Physics::TimeInSteps() + Engine::NavMeshAgent::TimeInCrowdUpdates();
}

Seconds TimeInAll() {
    return Engine::ThreadProcessorTime();
}

/// So many of the game's ordinary zombies walk up to a player who keeps firing at one of them.
void MeasureFight(benchmark::State& state, Seconds (*clock)()) {
    std::string spawnPoints;
    for (int zombie = 0; zombie < state.range(0); ++zombie) {
        const std::string position =
            fmt::format("[{}, 0, {}]", (zombie % kRowLength) * 1.5 - 7, 18 + zombie / kRowLength * 1.5);
        spawnPoints += (zombie == 0 ? "" : ",") + Testing::SpawnJson(position, R"("_zombiesSO": "zombies/Catalogue")");
    }
    Fight fight(Testing::LevelJson(spawnPoints));
    for (const auto& limb : Engine::Slot<Engine::Scenes>().FindAll<Game::Limb>()) {
        limb->limbHealth = limb->GetZombie()->health = 1'000'000;
    }
    const auto target = fight.LiveZombies().at(kRowLength / 2);
    fight.TapToPlay();
    fight.Press();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) fight.AimAt(Fight::ChestOf(*target));

    std::uint64_t allocations = 0;
    int framesThatAllocate = 0;
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = Engine::AllocationCount();
        const Seconds before = clock();
        fight.AimAt(Fight::ChestOf(*target));
        state.SetIterationTime((clock() - before).count());
        const std::uint64_t made = Engine::AllocationCount() - allocationsBefore;
        allocations += made;
        framesThatAllocate += made > 0 ? 1 : 0;
    }
    // A typical frame allocates nothing when fewer than half of them do.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["allocating_frames"] = {static_cast<double>(framesThatAllocate), benchmark::Counter::kAvgIterations};
}

void FightFrame(benchmark::State& state) {
    MeasureFight(state, &TimeInAll);
}

/// The share of those same frames that goes to Bullet's steps and Detour's crowd update.
void PhysicsAndCrowdAlone(benchmark::State& state) {
    MeasureFight(state, &TimeInLibraries);
}

/// Of several repetitions, the fastest: what others do on a shared machine only ever adds time, and most to the larger
/// crowd, whose data lies in the cache that the machine's cores share.
double Fastest(const std::vector<double>& times) {
    return *std::ranges::min_element(times);
}

/// Both measure the same frames, with 30 zombies and with 120.
void AsFight(benchmark::internal::Benchmark* fight) {
    fight->Arg(30)
        ->Arg(120)
        ->Iterations(kMeasuredFrames)
        ->UseManualTime()
        ->ComputeStatistics("min", &Fastest)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FightFrame)->Apply(&AsFight);
BENCHMARK(PhysicsAndCrowdAlone)->Apply(&AsFight);

}  // namespace
