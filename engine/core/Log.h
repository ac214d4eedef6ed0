#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

enum class LogKind : std::uint8_t { Info, Warning, Error, Exception };

/// The four logs. Any thread may write; whoever prints or keeps the lines listens to `Written`.
class Log {
public:
    void Write(LogKind kind, std::string_view line);
    /// Lines written to one log since the launch.
    int Count(LogKind kind) const { return _counts[static_cast<std::size_t>(kind)]; }

    /// Raised on the writing thread.
    Event<LogKind, std::string_view> Written;

private:
    std::array<std::atomic<int>, 4> _counts{};
};

void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void LogException(const std::exception& exception);
/// Within a `catch (...)`, the default is the exception being handled.
void LogException(const std::exception_ptr& exception = std::current_exception());

/// Calls `function`; an exception that escapes it goes to the exception log.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        LogException();
    }
}

}  // namespace Engine
