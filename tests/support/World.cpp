/*
 * Builds an engine runtime for a test, drives it frame by frame on a virtual clock and keeps what
 * it logs. `Start` and `Stop` bracket one runtime; the constructor and destructor use them, and
 * `Restart` runs both while the data folder stays. `Step` moves time on, and `Run` and `RunUntil`
 * go through it.
 */
#include "tests/support/World.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineRegistration.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"

#if defined(__SANITIZE_ADDRESS__)
// Keeps every library that was ever loaded. The graphics driver is loaded and unloaded with each runtime, and what
// it never frees would otherwise be reported at exit as leaks of an unknown module, which no suppression can name.
// Loaded, its memory is still reachable and is not reported.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace Testing {

using namespace Engine;

World::World(Setup setup) : _setup(std::move(setup)) {
    Start(DateTime::From({.year = 2026, .month = 3, .day = 4, .hour = 10}, DateTime::Kind::Utc));
}

World::~World() {
    Stop();
}

void World::Start(DateTime now) {
    _runtime = std::make_unique<Runtime>();
    // Comes first, so that lines logged while the platform and the types are set up are kept too.
    Slot<Log>().Written.Subscribe([this](LogKind kind, std::string_view line) {
        const std::scoped_lock lock(_logMutex);
        _log.emplace_back(kind, line);
    });
    _clock = &ProvideVirtualPlatform(*_runtime, {DataFolder(), ExecutableFolder() / "assets", 1}, now);
    RegisterEngine(Slot<Registry>());
    _setup(Slot<Registry>());
}

void World::Stop() {
    Slot<Application>().Quit();
    _runtime.reset();
    // The runtime is gone by now, so exceptions logged during its teardown count as well.
    for (const std::string& line : TakeLines(LogKind::Exception)) ADD_FAILURE() << "Logged: " << line;
    _log.clear();
}

void World::Launch(std::string_view objects) {
    Define("scenes/Test", fmt::format(R"({{"objects": {}}})", objects));
    Slot<Application>().Launch("scenes/Test");
}

void World::Restart(TimeSpan later) {
    // Read before `Stop`, which destroys the runtime that the clock was provided for.
    const DateTime now = _clock->UtcNow() + later;
    Stop();
    Start(now);
}

Ref<SceneObject> World::Spawn(std::string_view json) {
    // Counts on across restarts, so no two spawns share a path: the first is `spawned/Object1`.
    const std::string path = fmt::format("spawned/Object{}", ++_definitions);
    Define(path, std::string(json));
    return LoadAsset<Template>(path)->Instantiate();
}

void World::Define(std::string_view path, std::string json) {
    Slot<AssetLibrary>().Define(path, std::move(json));
}

void World::Step(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        StepFrame(*_clock, FromSeconds(secondsEach));
    }
}

void World::Run(double seconds) {
    // Rounds to whole frames: 2 s makes 100 steps, 0.005 s makes none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool World::RunUntil(const Callback<bool()>& condition, double limitSeconds) {
    const TimeSpan limit = _clock->Monotonic() + FromSeconds(limitSeconds);
    while (!condition()) {
        // The condition is asked first, so one that holds already costs no step, and it is asked
        // once more after the last step.
        if (_clock->Monotonic() >= limit) return false;
        Step();
    }
    return true;
}

std::vector<std::string> World::Lines(LogKind kind) const {
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> lines;
    for (const auto& [written, line] : _log) {
        if (written == kind) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> World::TakeLines(LogKind kind) {
    // `Lines` locks the same mutex, so it must return before this method locks it.
    std::vector<std::string> lines = Lines(kind);
    const std::scoped_lock lock(_logMutex);
    std::erase_if(_log, [&](const auto& entry) { return entry.first == kind; });
    return lines;
}

std::filesystem::path TestData(std::string_view name) {
    return ExecutableFolder() / "test-data" / name;
}

}  // namespace Testing
