#include "sdk/standin/Journal.h"

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"

namespace Sdk {

void Journal::Begin() {
    const std::filesystem::path& folder = Engine::Slot<Engine::AppInfo>().dataFolder;
    const std::scoped_lock lock(_mutex);
    std::error_code shownByTheOpen;
    std::filesystem::create_directories(folder, shownByTheOpen);
    _file = std::ofstream(folder / kFileName);
    if (!_file) Engine::LogWarning("Cannot write " + (folder / kFileName).string());
}

void Journal::Write(const JournalEntry& entry) {
    const std::string line = Engine::ToJson(Engine::ValueMap{
        {"time", Engine::ToSeconds(Engine::Slot<Engine::Clock>().Monotonic())},
        {"sdk", entry.sdk},
        {"call", entry.call},
        {"arguments", entry.arguments},
    });
    {
        const std::scoped_lock lock(_mutex);
        // Flushed line by line, so that it can be followed live and outlasts a crash.
        _file << line << '\n' << std::flush;
    }
    Written.Raise(entry);
}

}  // namespace Sdk
