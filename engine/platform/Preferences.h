#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace Engine {

/// Texts and integers by key, kept in the data folder's preferences.json: `Slot<Preferences>()`. Main thread only.
///
/// Changes are written by `Save`, and when the application pauses or quits.
class Preferences {
public:
    /// Reads the file. A damaged one is set aside, with an error line, and the store starts empty.
    Preferences();

    /// preferences.json in the data folder.
    const std::filesystem::path& File() const { return _file; }

    bool HasKey(std::string_view key) const;
    // A key that holds the other kind reads as missing.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view text);
    void SetInt(std::string_view key, int number);
    void DeleteKey(std::string_view key);

    /// Writes the file if anything has changed. False, after an error line, when it could not be written: the changes
    /// stay in memory and the next save tries again.
    bool Save();

    /// The values of the file's text. Throws `JsonError` for anything but one object of texts and integers.
    static ValueMap Parse(std::string_view text);

private:
    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    ValueMap _values;
    bool _changed = false;
    /// The file is there but was neither read nor set aside, so writing would destroy what it holds.
    bool _unread = false;
    Subscription _onPause;
    Subscription _onQuit;
};

}  // namespace Engine
