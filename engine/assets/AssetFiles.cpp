// The half of AssetLibrary that finds, reads and parses files.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Registry.h"
#include "engine/core/Json.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

/// The entries of a file that holds several assets; null for any other.
const ValueMap* EntriesOf(const Value& document) {
    const Value* entries = document.Members() ? document.Members()->Member(AssetPath::kEntriesKey) : nullptr;
    return entries ? entries->Members() : nullptr;
}

}  // namespace

bool AssetLibrary::Exists(std::string_view path) const {
    if (_entries.contains(path)) return true;
    const std::string file = AssetPath(path).file;
    if (const auto defined = _definitions.find(file); defined != _definitions.end()) return defined->second.has_value();
    std::error_code unreadable;
    return fs::is_regular_file(_folder / file, unreadable);
}

std::string AssetLibrary::ReadFile(std::string_view file) const {
    if (const auto defined = _definitions.find(file); defined != _definitions.end()) {
        if (const auto& text = defined->second) return *text;
    } else if (std::ifstream stream(_folder / file, std::ios::binary); stream && !fs::is_directory(_folder / file)) {
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    throw DataError({fmt::format("there is no file {}", file)});
}

void AssetLibrary::Define(std::string_view path, std::string json) {
    _definitions[AssetPath(path).file] = std::move(json);
}

void AssetLibrary::Hide(std::string_view path) {
    _definitions[AssetPath(path).file] = std::nullopt;
}

std::vector<std::string> AssetLibrary::AllPaths(Problems& problems) {
    std::set<fs::path> files;
    for (const fs::directory_entry& found : fs::recursive_directory_iterator(_folder)) {
        if (found.is_regular_file()) files.insert(found.path().lexically_relative(_folder));
    }
    for (const auto& [file, text] : _definitions) {
        if (text) files.insert(file);
    }

    std::vector<std::string> paths;
    for (const fs::path& file : files) {
        // What lies at the top is settings that are read as they are.
        if (!file.has_parent_path()) continue;
        if (Slot<Registry>().FindForFile(file.native())) paths.push_back(file);
        if (file.extension() != AssetPath::kJsonExtension) continue;

        const std::string path = fs::path(file).replace_extension();
        try {
            if (const ValueMap* entries = EntriesOf(Document(path))) {
                for (const ValueEntry& entry : *entries) paths.push_back(path + "#" + entry.key.As<std::string>());
            } else {
                paths.push_back(path);
            }
        } catch (const DataError& failure) {
            problems.emplace_back(failure.what());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

const Value& AssetLibrary::Document(std::string_view path) {
    const AssetPath parts(path);
    if (const auto parsed = _documents.find(parts.file); parsed != _documents.end()) return parsed->second;
    if (!Exists(path)) throw DataError({fmt::format("there is no file {}", parts.file)});
    try {
        Value document = parts.IsJson() ? ParseJson(ReadFile(parts.file)) : ValueMap{{"file", parts.file}};
        return _documents[parts.file] = std::move(document);
    } catch (const JsonError& failure) {
        throw DataError({fmt::format("{}: {}", parts.file, failure.what())});
    }
}

const Value& AssetLibrary::DataAt(std::string_view path) {
    const AssetPath parts(path);
    const Value& document = Document(path);
    if (parts.entry.empty()) return document;
    const ValueMap* entries = EntriesOf(document);
    const Value* entry = entries ? entries->Member(parts.entry) : nullptr;
    if (!entry) throw DataError({fmt::format("{} has no entry \"{}\"", parts.file, parts.entry)});
    return *entry;
}

}  // namespace Engine
