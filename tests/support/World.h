#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Registry;
}

namespace Testing {

/// A running engine for one test: a virtual clock, an empty data folder, the shipped assets and an empty scene.
/// Declare it before anything that holds a `Ref`. A logged exception that the test has not taken fails the test.
///
///     World world([](Engine::Registry& registry) { registry.Add<Door>("Door"); });
///     const auto door = world.Spawn(R"({"components": {"Door": {}}})")->GetComponent<Door>();
///     world.Run(2);
class World {
public:
    static constexpr double kFrameSeconds = 1.0 / 50;

    /// Runs in each new runtime after the engine has registered itself: the place to register types and hooks and to
    /// define assets.
    using Setup = Engine::Callback<void(Engine::Registry&)>;

    explicit World(Setup setup = {});
    ~World();

    /// Runs the load-time hooks around a first scene with these objects (a JSON list).
    void Launch(std::string_view objects = "[]");
    /// Quits, and starts a new runtime over the same data folder, so much later. It is not launched yet.
    void Restart(Engine::TimeSpan later = {});

    /// Instantiates a template that is written in place.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view json);
    /// Puts a JSON text in the place of an asset's file, in this runtime.
    static void Define(std::string_view path, std::string json);

    void Step(int frames = 1, double secondsEach = kFrameSeconds);
    void Run(double seconds);
    /// Steps until the condition holds; false when it still does not after so much virtual time.
    [[nodiscard]] bool RunUntil(const Engine::Callback<bool()>& condition, double limitSeconds = 60);

    /// The lines of one log since this runtime began or they were last taken.
    std::vector<std::string> Lines(Engine::LogKind kind) const;
    std::vector<std::string> TakeLines(Engine::LogKind kind);

    Engine::VirtualClock& Clock() const { return *_clock; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    void Start(Engine::DateTime now);
    void Stop();

    Setup _setup;
    Engine::TemporaryFolder _dataFolder;
    mutable std::mutex _logMutex;
    std::vector<std::pair<Engine::LogKind, std::string>> _log;
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::VirtualClock* _clock = nullptr;
    int _definitions = 0;
};

/// A file of tests/data.
std::filesystem::path TestData(std::string_view name);
/// Larger than any file that a test reads.
inline constexpr std::size_t kAnyFileSize = 64 << 20;

}  // namespace Testing
