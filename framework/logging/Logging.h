#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>

#include "engine/core/Names.h"
#include "framework/logging/Logger.h"

namespace QuorvaneGames::Utilities {

/// The shared loggers, and the filter over every logger. Main thread only.
namespace Logging {

/// The one logger of that prefix. A new one writes every level, or follows the getter; later getters are ignored.
Logger& GetLogger(std::string_view prefix, Engine::Callback<LogFlags()> flagsGetter = nullptr);

LogFlags GlobalFlags();
void SetGlobalFlags(LogFlags globalFlags);

}  // namespace Logging

/// Logging for any object, through the shared logger named after its class: `Extensions::Error(*this, "No {0}", what)`.
namespace Extensions {

template <class Source>
Logger& GetLogger(const Source& src, Engine::Callback<LogFlags()> flagsGetter = nullptr) {
    return Logging::GetLogger(Engine::TypeName(typeid(src)), std::move(flagsGetter));
}

template <class Source, class... Line>
void Debug(const Source& src, const Line&... line) {
    GetLogger(src).Debug(line...);
}
template <class Source, class... Line>
void Info(const Source& src, const Line&... line) {
    GetLogger(src).Info(line...);
}
template <class Source, class... Line>
void Warning(const Source& src, const Line&... line) {
    GetLogger(src).Warning(line...);
}
template <class Source, class... Line>
void Error(const Source& src, const Line&... line) {
    GetLogger(src).Error(line...);
}

// Straight to the exception log, unfiltered.
void Log(const std::exception& exception);
void Log(const std::exception& exception, const Engine::Object& context);

}  // namespace Extensions

}  // namespace QuorvaneGames::Utilities
