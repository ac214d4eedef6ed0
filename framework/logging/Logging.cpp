/*
 * Keeps one logger per prefix, and one set of global flags, in a single shared slot. Exceptions go
 * past these loggers and their flags, straight to the engine's log.
 */
#include "framework/logging/Logging.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace QuorvaneGames::Utilities {
namespace {

struct SharedLogging {
    // Map nodes never move, so a reference handed out by `GetLogger` stays valid as more loggers
    // are added. `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, Logger, std::less<>> loggers;
    LogFlags globalFlags = LogFlags::All;
};

}  // namespace

Logger& Logging::GetLogger(std::string_view prefix, Engine::Callback<LogFlags()> flagsGetter) {
    auto& loggers = Engine::Slot<SharedLogging>().loggers;
    if (const auto known = loggers.find(prefix); known != loggers.end()) return known->second;
    return loggers.emplace(prefix, Logger{std::move(flagsGetter), LogFlags::All, std::string(prefix)}).first->second;
}

LogFlags Logging::GlobalFlags() {
    return Engine::Slot<SharedLogging>().globalFlags;
}

void Logging::SetGlobalFlags(LogFlags globalFlags) {
    Engine::Slot<SharedLogging>().globalFlags = globalFlags;
}

void Extensions::Log(const std::exception& exception) {
    Engine::LogException(exception);
}

void Extensions::Log(const std::exception& exception, const Engine::Object& context) {
    Engine::Slot<Engine::Log>().Write(Engine::LogKind::Exception, exception.what() + Logger::ContextLine(context));
}

}  // namespace QuorvaneGames::Utilities
