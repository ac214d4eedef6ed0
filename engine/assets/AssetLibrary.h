#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Reader.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

struct TypeInfo;

/// Loads assets from the assets folder and shares them: `Slot<AssetLibrary>()`.
///
/// - "guns/Pistol" is the file guns/Pistol.json. Its member "type" names its class; without one, a file in Config/ is
/// of
///   the class it is named after, a file with "objects" is a scene, and any other is a template.
/// - "channels/Level#Complete" is the entry "Complete" of a file that holds several: `{"assets": {"Complete": {...}}}`.
///   Within that file, "#Complete" is enough.
/// - "sprites/Coin.svg" is a file of a kind that a class was registered for.
/// - `"base": "path"` starts an asset from another one's members.
class AssetLibrary {
public:
    explicit AssetLibrary(std::filesystem::path folder);
    ~AssetLibrary();

    const std::filesystem::path& Folder() const { return _folder; }

    /// Throws `DataError` when the asset is missing, is not a T or has mistakes.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return dynamic_cast<T*>(&Load(path, typeid(T), [](Object& it) { return dynamic_cast<T*>(&it) != nullptr; }));
    }

    /// The same, but a missing file gives an empty reference.
    template <class T>
    Ref<T> Find(std::string_view path) {
        return Exists(path) ? Load<T>(path) : Ref<T>();
    }

    /// An asset that code makes and the library keeps. With a path, references to that path find it.
    template <class T>
    Ref<T> Make(std::string_view path = {}) {
        return static_cast<T*>(&Adopt(std::make_unique<T>(), path));
    }

    /// Whether the file that the path names is there.
    bool Exists(std::string_view path) const;
    /// The bytes of a file, named with its extension. Throws `DataError` when it cannot be read.
    std::string ReadFile(std::string_view file) const;

    /// Puts a JSON text in the place of a path's file, until the runtime ends. Call it before the path is first loaded.
    void Define(std::string_view path, std::string json);
    /// Acts as if the path's file were missing.
    void Hide(std::string_view path);

    /// The path of every asset in the folder, sorted; a file that cannot be parsed is reported.
    std::vector<std::string> AllPaths(Problems& problems);
    /// Runs `Asset::Check` on all that is loaded, and on whatever the checks load.
    void CheckLoaded(Problems& problems);

    /// What reading a reference does: loads a path, or makes the asset that is written in place.
    Asset* Resolve(const Value& value, const Reader& reader, const std::type_info& type, bool (*fits)(Object&));

private:
    struct Entry {
        Asset* asset = nullptr;
        Problems problems;
    };

    Asset& Load(std::string_view path, const std::type_info& type, bool (*fits)(Object&));
    const Entry& LoadEntry(const std::string& path);
    Asset* LoadInPlace(const Value& data, const Reader& reader, const std::type_info& type);
    Asset& Adopt(std::unique_ptr<Asset> asset, std::string_view path);
    void Build(Entry& entry, const std::string& path, const Value& data, const TypeInfo* impliedType,
               const Reader& reader);
    const TypeInfo* TypeOf(const ValueMap& members, const TypeInfo* impliedType, const Reader& reader, int depth);
    void ReadMembers(Asset& asset, const ValueMap& members, const Reader& reader, std::vector<std::string>& given);
    const Value& Document(std::string_view path);
    const Value& DataAt(std::string_view path);

    std::filesystem::path _folder;
    /// By file name; no text stands for a hidden file.
    std::map<std::string, std::optional<std::string>, std::less<>> _definitions;
    std::map<std::string, Value, std::less<>> _documents;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::unique_ptr<Asset>> _assets;
};

template <class T>
Ref<T> LoadAsset(std::string_view path) {
    return Slot<AssetLibrary>().Load<T>(path);
}

}  // namespace Engine
