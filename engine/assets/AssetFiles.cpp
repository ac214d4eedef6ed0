// The half of AssetLibrary that finds, reads and parses files.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Registry.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

/// The entries of a file that holds several assets; null for any other.
const ValueMap* EntriesOf(const Value& document) {
    // A document that is no object, and one whose "assets" is no object, both count as a file with
    // a single asset.
    const Value* entries = document.Members() ? document.Members()->Member(AssetPath::kEntriesKey) : nullptr;
    return entries ? entries->Members() : nullptr;
}

bool IsNameCharacter(char c) {
    // The cast matters: a negative char, such as a byte of UTF-8 text, is undefined behaviour for
    // isalnum.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
}

/// Throws `DataError` unless the path can name a file of the assets folder.
void CheckPath(std::string_view path) {
    if (const auto refusal = AssetPath::Refusal(path))
        throw DataError({fmt::format("\"{}\" is not an asset's path: {}", QuoteRefused(path), *refusal)});
}

}  // namespace

std::optional<std::string> AssetPath::Refusal(std::string_view path) {
    constexpr std::string_view kBelow = ", but a path names a file below the assets folder";
    if (path.empty()) return "it is empty";
    if (path.starts_with('/')) return fmt::format("it begins with /{}", kBelow);
    // Without a '#', this is the path's length, so the file part is the whole path.
    const std::size_t hash = std::min(path.find('#'), path.size());
    // Takes one part per round. For "guns/Pistol" the first part is "guns", 4 long; 5 characters
    // are removed, and "Pistol" is then as long as the rest, which ends the loop. A trailing slash
    // leaves an empty rest, which the next round refuses, and so is "#Complete", which has no file
    // in front.
    for (std::string_view rest = path.substr(0, hash);;) {
        const std::string_view part = rest.substr(0, rest.find('/'));
        if (part.empty()) return "it has an empty part between slashes";
        // Dots pass the character test below, so these two names need a test of their own.
        if (part == "." || part == "..") return fmt::format("it has a part \"{}\"{}", part, kBelow);
        if (!std::ranges::all_of(part, &IsNameCharacter)) {
            return "it has a character that no asset's name has: letters, digits, '_', '-' and '.' only";
        }
        if (part.size() == rest.size()) break;
        rest.remove_prefix(part.size() + 1);
    }
    // The min keeps the start within the text, as substr throws beyond its end. An empty entry
    // passes.
    if (!std::ranges::all_of(path.substr(std::min(hash + 1, path.size())), &IsNameCharacter)) {
        return "its entry has a character that no asset's name has: letters, digits, '_', '-' and '.' only";
    }
    return std::nullopt;
}

// Asks in order of precedence: assets already entered under the path, then defined or hidden
// files, then the folder. For an entry that is not loaded, only its file is looked for, not the
// entry in it.
bool AssetLibrary::Exists(std::string_view path) const {
    if (_entries.contains(path)) return true;
    const std::string file = AssetPath(path).file;
    if (const auto defined = _definitions.find(file); defined != _definitions.end()) return defined->second.has_value();
    if (AssetPath::Refusal(path)) return false;
    // With an error code, a file that cannot be examined counts as missing instead of throwing.
    std::error_code unreadable;
    return fs::is_regular_file(_folder / file, unreadable);
}

std::string AssetLibrary::ReadFile(std::string_view file) const {
    // A definition wins over the folder. A hidden file has one without text, so it falls through
    // to the same error as a missing file.
    if (const auto defined = _definitions.find(file); defined != _definitions.end()) {
        if (const auto& text = defined->second) return *text;
    } else {
        CheckPath(file);
        // On some platforms a directory opens as a stream, hence the second test.
        if (std::ifstream stream(_folder / file, std::ios::binary); stream && !fs::is_directory(_folder / file))
            return {std::istreambuf_iterator<char>(stream), {}};
    }
    throw DataError({fmt::format("there is no file {}", file)});
}

void AssetLibrary::Define(std::string_view path, std::string json) {
    // The entry is dropped: defining "channels/Level#Complete" replaces all of
    // channels/Level.json.
    _definitions[AssetPath(path).file] = std::move(json);
}

void AssetLibrary::Hide(std::string_view path) {
    // An empty optional is not the same as no definition, which would let the file in the folder
    // through.
    _definitions[AssetPath(path).file] = std::nullopt;
}

std::vector<std::string> AssetLibrary::AllPaths(Problems& problems) {
    // A set, so that a file that is both in the folder and defined is listed once.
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
        // Files of a registered kind are listed with their extension; JSON files go on below and
        // lose theirs, so guns/Pistol.json becomes "guns/Pistol".
        if (Slot<Registry>().FindForFile(file.native())) paths.push_back(file);
        if (file.extension() != AssetPath::kJsonExtension) continue;

        const std::string path = fs::path(file).replace_extension();
        try {
            if (const ValueMap* entries = EntriesOf(Document(path))) {
                // A file with entries is listed by its entries alone, not by its own path.
                for (const ValueEntry& entry : *entries) paths.push_back(path + "#" + entry.key.As<std::string>());
            } else {
                paths.push_back(path);
            }
        } catch (const DataError& failure) {
            problems.emplace_back(failure.what());
        }
    }
    // The set orders paths part by part and entries come in their file's order, so the finished
    // texts need sorting again.
    std::ranges::sort(paths);
    return paths;
}

// Parses a file on first use and keeps the result, so a definition made after that no longer
// changes it.
const Value& AssetLibrary::Document(std::string_view path) {
    const AssetPath parts(path);
    if (const auto parsed = _documents.find(parts.file); parsed != _documents.end()) return parsed->second;
    if (!_definitions.contains(parts.file)) CheckPath(path);
    if (!Exists(path)) throw DataError({fmt::format("there is no file {}", parts.file)});
    try {
        // A file that is not JSON is not read here: its document is an object with its name as
        // "file", so its class is filled through the same members as any other.
        Value document = parts.IsJson() ? ParseJson(ReadFile(parts.file)) : ValueMap{{"file", parts.file}};
        // Elements of a std::map stay where they are, so the returned reference outlasts later
        // insertions. A failed parse stores nothing.
        return _documents[parts.file] = std::move(document);
    } catch (const JsonError& failure) {
        // Callers catch `DataError` alone, so a parser's error is turned into one, with the file's
        // name in front.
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
