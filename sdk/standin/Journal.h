#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "engine/platform/Files.h"

namespace Sdk {

/// One call that a stand-in received.
struct JournalEntry {
    std::string sdk;
    std::string call;
    Engine::ValueMap arguments;
};

/// sdk-journal.jsonl in the data folder: `Engine::Slot<Journal>()`. Any thread may write.
class Journal {
public:
    static constexpr std::string_view kFileName = "sdk-journal.jsonl";

    /// Begins the file afresh. If that fails it is logged, and the game runs without one.
    void Begin();
    /// Adds a line. If that fails it is logged, and the journal ends there.
    void Write(const JournalEntry& entry);

    /// Raised on the writing thread.
    Engine::Event<const JournalEntry&> Written;

private:
    std::mutex _mutex;
    std::optional<Engine::AppendingFile> _file;
};

}  // namespace Sdk
