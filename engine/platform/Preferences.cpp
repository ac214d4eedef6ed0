/*
 * Keeps a map of texts and integers in memory and mirrors it to one JSON file. The constructor
 * loads the file through `Load` and `Parse`, then connects `Save` to the application's pause and
 * quit events. Setters and `DeleteKey` touch only the map and mark it changed; `Save` does nothing
 * without that mark. A second mark records that the existing file could not be read, and makes
 * `Save` set that file aside before it writes.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr int kIndent = 4;
/// Room for every store that the preferences hold, the remote settings' among them, many times over.
constexpr std::size_t kMaxBytes = 8 << 20;

}  // namespace

ValueMap Preferences::Parse(std::string_view text) {
    Value root = ParseJson(text);
    auto* const values = root.If<ValueMap>();
    if (!values) throw JsonError("it is not an object");
    for (const auto& [key, value] : *values) {
        // One entry of another kind, such as a nested object, refuses the whole text: nothing is
        // skipped or converted.
        if (!value.Is<std::string>() && !value.Is<int>()) {
            throw JsonError(Format("\"{0}\" is neither a text nor an integer", key));
        }
    }
    // `values` points into the local `root`, so the map is moved out; returning `*values` plainly
    // would copy it.
    return std::move(*values);
}

// A file that cannot be read doesn't stop the start: the store stays empty and usable. The events
// are connected only after loading, so a save can't run on a half-loaded store.
Preferences::Preferences() : _file(Slot<AppInfo>().dataFolder / kFileName) {
    try {
        Load();
    } catch (const FileError& error) {
        _unread = true;
        LogError(Format("The preferences start empty. {0}", error));
    }
    auto& application = Slot<Application>();
    _onPause = application.PauseChanged.Connect([this](bool paused) {
        if (paused) Save();
    });
    _onQuit = application.Quitting.Connect([this] { Save(); });
}

// A missing file is the normal first start and leaves the store empty without an error line. A
// `FileError` is not caught here but passes to the constructor, which marks the file as unread.
void Preferences::Load() {
    const Files& files = Slot<Files>();
    const std::optional<std::string> text = files.Read(_file, kMaxBytes);
    if (!text) return;
    try {
        // `_values` is assigned only once the whole text has passed, so damaged text leaves no
        // partial entries behind.
        _values = Parse(*text);
    } catch (const JsonError& error) {
        LogError(Format("The preferences are damaged ({0}) and start empty. The file is kept as {1}.", error,
                        files.SetAside(_file).value_or(_file)));
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.Member(key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* const value = _values.Member(key);
    return value && value->Is<std::string>() ? value->As<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* const value = _values.Member(key);
    return value && value->Is<int>() ? value->As<int>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view text) {
    Set(key, text);
}

void Preferences::SetInt(std::string_view key, int number) {
    Set(key, number);
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting the value that is already there doesn't count as a change, so repeating it costs no
    // write at the next save.
    if (const Value* const old = _values.Member(key); old && *old == value) return;
    _values.Set(key, std::move(value));
    _changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) _changed = true;
}

// With nothing changed this succeeds without touching the disk, so an unread file stays where it
// is until there is something new to write.
bool Preferences::Save() {
    if (!_changed) return true;
    try {
        const Files& files = Slot<Files>();
        if (_unread) {
            if (const auto kept = files.SetAside(_file)) {
                LogWarning(Format("The preferences that could not be read are kept as {0}.", *kept));
            }
        }
        // Cleared before the write, because the old file has been dealt with by then: if the write
        // fails, the next save doesn't set it aside again. If `SetAside` itself throws, this line
        // is not reached and the mark stays.
        _unread = false;
        files.Write(_file, ToJson(_values, kIndent) + '\n');
    } catch (const FileError& error) {
        LogError(Format("The preferences were not saved. {0}", error));
        return false;
    }
    // Reached only after a successful write, which is what makes a failed save be tried again.
    _changed = false;
    return true;
}

}  // namespace Engine
