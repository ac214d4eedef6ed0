/*
 * Times two services of the framework: turning a store's values into encrypted bytes, and writing
 * one log line with its level on or off. Both build their objects first and repeat a single call
 * in the loop. The log benchmark also counts allocations per line.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Allocations.h"
#include "engine/platform/Files.h"
#include "framework/logging/Logger.h"
#include "framework/store/Vaultra.h"
#include "framework/store/VaultraUtils.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using namespace QuorvaneGames;

/// What a store's save does besides its disk work. Compare it with `Pbkdf2Alone`.
void StoreSeal(benchmark::State& state) {
    const Testing::FrameworkWorld world;
    const auto store = VaultraModule::Vaultra::Preferences("sample", nullptr, false);
    const Engine::ValueMap sample = VaultraModule::VaultraUtils::Deserialize(
        Engine::Files().Read(Testing::TestData("store.plain"), Testing::kAnyFileSize).value());
    // Tried once before the loop, since a store that yields no bytes would otherwise report the
    // time of a failure as its result.
    if (store->ToEncryptedBytes(sample).empty()) return state.SkipWithError("The sample could not be sealed.");
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(store->ToEncryptedBytes(sample));
}
BENCHMARK(StoreSeal)->Unit(benchmark::kMicrosecond);

/// The argument is whether the line's level is on.
void LogLine(benchmark::State& state) {
    const Testing::World world;
    Engine::Slot<Engine::Log>().Written.Clear();
    using QuorvaneGames::Utilities::LogFlags;
    // With argument 0 just the Error flag is set, so the Info calls below measure what a
    // suppressed line costs, its arguments included.
    QuorvaneGames::Utilities::Logger logger{.Flags = state.range(0) != 0 ? LogFlags::All : LogFlags::Error,
                                            .Prefix = "Module"};
    const std::uint64_t before = Engine::AllocationCount();
    for ([[maybe_unused]] auto pass : state) logger.Info("Status: {0}. It took {1} seconds.", logger.Prefix, 0.25);
    state.counters["allocations"] = {static_cast<double>(Engine::AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(LogLine)->ArgName("on")->Arg(0)->Arg(1);

}  // namespace
