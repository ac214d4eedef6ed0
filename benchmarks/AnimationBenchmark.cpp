/*
 * Measures two costs: a frame of a crowd whose joints are all animated, and fetching the samples
 * of all shipped sounds. Each benchmark prepares its data before its timed loop, so parsing,
 * spawning and loading stay out of the time. The crowd also reports its heap allocations per
 * frame.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Allocations.h"
#include "tests/support/World.h"

namespace {

/// A frame of so many figures, each with fifteen joints that turn about all three axes.
void AnimatedCrowd(benchmark::State& state) {
    constexpr int kJoints = 15;
    std::vector<std::string> joints;
    std::vector<std::string> tracks;
    for (int joint = 0; joint < kJoints; ++joint) {
        joints.push_back(fmt::format(R"({{"name": "J{}"}})", joint));
        tracks.push_back(
            fmt::format(R"("J{}": {{"rotation": [[0, 20, 5, 0], [0.3, 0, 9, 4], [0.6, -20, 0, 8]]}})", joint));
    }
    Testing::World world;
    // In a format string a doubled brace prints as a single one; the lone pair near the end takes
    // the joined tracks.
    Testing::World::Define("Gait",
                           fmt::format(R"({{"type": "AnimatorController", "states": {{"Walk": {{"randomStart": true,
        "clip": {{"length": 1.1, "loop": true, "tracks": {{{}}}}}}}}}}})",
                                       fmt::join(tracks, ",")));
    const std::string figure = fmt::format(
        R"({{"components": {{"Animator": {{"controller": "Gait"}}}}, "children": [{}]}})", fmt::join(joints, ","));
    for (int index = 0; index < state.range(0); ++index) world.Spawn(figure);
    // One frame runs before the count starts, which keeps work done only once, such as an
    // animator's binding to its object, out of the figures.
    world.Step();

    const auto before = Engine::AllocationCount();
    for ([[maybe_unused]] auto frame : state) world.Step();
    const auto allocations = static_cast<double>(Engine::AllocationCount() - before);
    // The total is divided by the iterations: 600 allocations in 300 frames show as 2.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(AnimatedCrowd)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

/// What a launch with an audio device pays for all shipped sounds.
void SynthesizeAllSounds(benchmark::State& state) {
    const Testing::World world;
    Engine::Problems problems;
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    for (const std::string& path : Engine::Slot<Engine::AssetLibrary>().AllPaths(problems)) {
        if (!path.starts_with("sounds/")) continue;
        // The cast gives null for an asset of another type, which is left out.
        if (const auto clip = Engine::LoadAsset<Engine::Asset>(path).As<Engine::AudioClip>()) clips.push_back(clip);
    }
    for ([[maybe_unused]] auto pass : state) {
        for (const auto& clip : clips) benchmark::DoNotOptimize(clip->Samples());
    }
}
BENCHMARK(SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
