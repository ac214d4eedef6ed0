/*
 * Keeps a line of JSON for each recorded call in a file that starts over with Begin, and tells
 * listeners of the same call. One mutex guards the open file. Without a file, calls are still
 * announced through the event, only not kept.
 */
#include "sdk/standin/Journal.h"

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"

namespace Sdk {

void Journal::Begin() {
    const std::scoped_lock lock(_mutex);
    // Dropped first, so that a failed start leaves no file rather than the previous one.
    _file.reset();
    try {
        _file = Engine::Slot<Engine::Files>().Begin(Engine::Slot<Engine::AppInfo>().dataFolder / kFileName);
    } catch (const Engine::FileError& error) {
        Engine::LogWarning(std::string("The calls of this launch are not kept: ") + error.what());
    }
}

void Journal::Write(const JournalEntry& entry) {
    // The time is taken before the lock, so lines from different threads may stand slightly out of
    // order.
    const std::string line = Engine::ToJson(Engine::ValueMap{
        {"time", Engine::ToSeconds(Engine::Slot<Engine::Clock>().Monotonic())},
        {"sdk", entry.sdk},
        {"call", entry.call},
        {"arguments", entry.arguments},
    });
    std::optional<Engine::FileError> failure;
    {
        const std::scoped_lock lock(_mutex);
        try {
            // Line by line, so that it can be followed live and outlasts a crash.
            if (_file) _file->Append(line + '\n');
        } catch (const Engine::FileError& error) {
            _file.reset();
            failure = error;
        }
    }
    if (failure) Engine::LogWarning(std::string("The calls of this launch are kept no further: ") + failure->what());
    // Raised after the lock is released: the mutex is not recursive, and a listener that writes to
    // the journal would otherwise deadlock.
    Written.Raise(entry);
}

}  // namespace Sdk
