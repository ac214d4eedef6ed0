#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An asset's path taken apart: "channels/Level#Complete" is the entry "Complete" of the file "channels/Level.json".
struct AssetPath {
    static constexpr std::string_view kJsonExtension = ".json";
    static constexpr std::string_view kEntriesKey = "assets";

    explicit AssetPath(std::string_view path) : file(path.substr(0, path.find('#'))) {
        entry = path.substr(std::min(file.size() + 1, path.size()));
        if (file.find('.', file.rfind('/') + 1) == std::string::npos) file += kJsonExtension;
    }

    /// What is wrong with a text, from the command line or from data, as an asset's path; none when nothing is. A path
    /// names a file below the assets folder, in parts of letters, digits, '_', '-' and '.' between single slashes (and
    /// an entry after '#'); no part is "." or "..".
    static std::optional<std::string> Refusal(std::string_view path);

    bool IsJson() const { return file.ends_with(kJsonExtension); }
    /// How a message about this asset begins.
    std::string Source() const { return entry.empty() ? file : file + "#" + entry; }

    /// Completes a "#Entry" that stands in the data from `source`; any other path is whole already.
    static std::string Complete(std::string_view path, std::string_view source) {
        if (!path.starts_with('#')) return std::string(path);
        return std::string(source.substr(0, source.find(kJsonExtension))).append(path);
    }

    std::string file;
    std::string entry;
};

}  // namespace Engine
