#include <benchmark/benchmark.h>

#include "engine/core/Allocations.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "tests/support/World.h"

namespace {

using namespace Engine;

constexpr int kListeners = 10;

/// A listener of the kind that components are: a target that may die, and one of its methods.
struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

/// One raise that reaches so many listeners, half of them methods of living targets and half plain functions.
void EventRaise(benchmark::State& state) {
    const Runtime runtime;
    std::vector<Counter> targets(kListeners / 2);
    int plain = 0;
    Event<int> event;
    for (Counter& target : targets) {
        event.Subscribe({&target, &Counter::Add});
        event.Subscribe([&plain](int amount) { plain += amount; });
    }
    event.Raise(1);

    const std::uint64_t before = AllocationCount();
    for ([[maybe_unused]] auto pass : state) event.Raise(1);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(plain);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(EventRaise);

Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

/// A frame of an empty scene in which so many routines each take one step.
void RoutineStep(benchmark::State& state) {
    Testing::World world;
    const Ref<Component> host = SceneObject::Create("Host")->AddComponent<Component>();
    int frames = 0;
    for (int routine = 0; routine < state.range(0); ++routine) host->StartRoutine(CountFrames(&frames));
    world.Step();

    const std::uint64_t before = AllocationCount();
    for ([[maybe_unused]] auto frame : state) world.Step();
    ReportAllocations(state, before);
    if (frames != (state.iterations() + 1) * state.range(0)) state.SkipWithError("A routine missed a frame.");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RoutineStep)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
