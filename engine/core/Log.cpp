/*
 * Counts log lines and passes them to the listeners of the runtime's `Log`. The free functions all
 * end in `Write`, exceptions as a line of type name and message.
 */
#include "engine/core/Log.h"

#include <typeinfo>

#include "engine/core/Names.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Log::Write(LogKind kind, std::string_view line) {
    // Counted before the listeners run, so their view of `Count` includes this line.
    ++_counts[static_cast<std::size_t>(kind)];
    Written.Raise(kind, line);
}

void LogInfo(std::string_view line) {
    Slot<Log>().Write(LogKind::Info, line);
}

void LogWarning(std::string_view line) {
    Slot<Log>().Write(LogKind::Warning, line);
}

void LogError(std::string_view line) {
    Slot<Log>().Write(LogKind::Error, line);
}

void LogException(const std::exception& exception) {
    // `typeid` of a polymorphic reference names the type that was thrown, not `std::exception`.
    Slot<Log>().Write(LogKind::Exception, TypeName(typeid(exception)) + ": " + exception.what());
}

void LogException(const std::exception_ptr& exception) {
    // Outside a `catch`, the default argument is null and nothing is logged.
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        LogException(known);
    } catch (...) {
        Slot<Log>().Write(LogKind::Exception, "Something that is not an exception was thrown.");
    }
}

}  // namespace Engine
