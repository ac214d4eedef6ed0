/*
 * Turns references in data into shared assets. `Resolve` sends a path to `LoadEntry` and an object
 * written in place to `LoadInPlace`; both use `Build`, which finds the class, creates the asset,
 * fills in its members and calls `OnLoad`. Mistakes in the data are gathered as problems, and an
 * entry keeps its own so that later references to it report them too. `_assets` owns the objects,
 * while `_entries` only finds them by path or place.
 */
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Registry.h"

namespace Engine {

namespace {

constexpr std::string_view kTypeKey = "type";
constexpr std::string_view kBaseKey = "base";

/// The class of a file that does not name its own.
const TypeInfo* ImpliedType(const AssetPath& path, const Value& data) {
    const Registry& registry = Slot<Registry>();
    if (!path.IsJson()) return registry.FindForFile(path.file);
    // An entry has no implied class: it needs a "type", its own or one from its base.
    if (!path.entry.empty()) return nullptr;
    // Config/Palette.json, for example, looks for a class registered as "Palette".
    if (path.file.starts_with("Config/")) return registry.Find(std::filesystem::path(path.file).stem().string());
    return registry.Find(data.Members() && data.Members()->Member("objects") ? "Scene" : "Template");
}

std::string NameOf(const std::type_info& type) {
    const TypeInfo* info = Slot<Registry>().Find(type);
    return info ? info->name : TypeName(type);
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

AssetLibrary::~AssetLibrary() = default;

Asset& AssetLibrary::Load(std::string_view path, const std::type_info& type, bool (*fits)(Object&)) {
    Problems problems;
    Asset* asset = Resolve(path, Reader(_folder.filename().native(), problems), type, fits);
    // A path is never an empty value, so a null result here comes with at least one problem to
    // throw.
    if (!asset) throw DataError(std::move(problems));
    return *asset;
}

Asset* AssetLibrary::Resolve(const Value& value, const Reader& reader, const std::type_info& type,
                             bool (*fits)(Object&)) {
    Asset* asset = nullptr;
    if (const auto* written = value.If<std::string>()) {
        // In data from channels/Level.json, "#Complete" becomes "channels/Level#Complete".
        const std::string path = AssetPath::Complete(*written, reader.Source());
        try {
            const Entry& entry = LoadEntry(path);
            reader.Include(entry.problems);
            if (entry.problems.empty()) asset = entry.asset;
        } catch (const DataError& missing) {
            reader.Fail(missing.what());
        }
    } else if (value.Is<ValueMap>()) {
        asset = LoadInPlace(value, reader, type);
    } else if (!value.IsNone()) {
        reader.Expected("the path of a " + NameOf(type), value);
    }
    // An empty value arrives here as null without a problem, since an empty reference is allowed.
    // An asset is loaded as its own class whatever the reference wants, so the class is tested for
    // each reference.
    if (!asset || fits(*asset)) return asset;
    reader.Fail(fmt::format("expected a {}, but {} is a {}", NameOf(type), asset->Path(), NameOf(typeid(*asset))));
    return nullptr;
}

const AssetLibrary::Entry& AssetLibrary::LoadEntry(const std::string& path) {
    if (const auto loaded = _entries.find(path); loaded != _entries.end()) return loaded->second;
    const AssetPath parts(path);
    // Comes before the entry is created: a missing file throws here and leaves no empty entry
    // behind.
    const Value& data = DataAt(path);
    // Being in the map before the build, the entry is found when its own data leads back to this
    // path, and the loading does not recurse for ever. Nested loads insert more entries, but a map
    // does not move this one.
    Entry& entry = _entries[path];
    Build(entry, path, data, ImpliedType(parts, data), Reader(parts.Source(), entry.problems));
    return entry;
}

Asset* AssetLibrary::LoadInPlace(const Value& data, const Reader& reader, const std::type_info& type) {
    // A template is read again for each copy, and all its copies share the asset.
    const bool shared = reader.scope.roots != nullptr;
    const std::string place = reader.Place();
    if (const auto made = _entries.find(place); shared && made != _entries.end()) return made->second.asset;

    Entry entry;
    const std::size_t before = reader.ProblemCount();
    Build(entry, place, data, Slot<Registry>().Find(type), reader.Within({}));
    // `Build` reports to the caller's reader, not to the entry, so failure shows only as a higher
    // count. Nothing is then kept for the place.
    if (reader.ProblemCount() != before) return nullptr;
    if (shared) _entries[place] = entry;
    return entry.asset;
}

void AssetLibrary::Build(Entry& entry, const std::string& path, const Value& data, const TypeInfo* impliedType,
                         const Reader& reader) {
    const auto* members = data.If<ValueMap>();
    if (!members) return reader.Expected("an object", data);
    // The reader may already hold problems from elsewhere; only those added from here on count
    // against this asset.
    const std::size_t before = reader.ProblemCount();
    const TypeInfo* type = TypeOf(*members, impliedType, reader, 0);
    if (!type) return;
    std::unique_ptr<Object> made = type->create();
    // Tested before the release, so that an object of the wrong kind is still freed by its
    // pointer.
    if (!dynamic_cast<Asset*>(made.get())) return reader.Fail(type->name + " is a component, not an asset");

    // Entered before it is read, so that assets can refer to one another.
    Asset& asset = *_assets.emplace_back(static_cast<Asset*>(made.release()));
    asset._path = path;
    entry.asset = &asset;

    if (auto* document = dynamic_cast<DocumentAsset*>(&asset)) {
        document->_data = std::make_shared<const Value>(data);
        document->_source = reader.Place();
    } else {
        // Collects names along the whole chain of bases, so a required field that only a base
        // gives is not missing.
        std::vector<std::string> given;
        ReadMembers(asset, *members, reader, given);
        for (const Field& field : type->describe().fields) {
            if (field.required && std::ranges::find(given, field.name) == given.end()) ReportMissing(field, reader);
        }
    }
    try {
        if (reader.ProblemCount() == before) asset.OnLoad(reader);
    } catch (const std::exception& failure) {
        reader.Fail(failure.what());
    }
    // Counted after `OnLoad`, so its refusals count too. A faulty asset stays in `_assets`,
    // because others may already point to it.
    asset._sound = reader.ProblemCount() == before;
}

// A "type" written here wins over the base's; without one, the base's class wins over the implied
// one. The base is followed even when the type is known, so that a bad one is reported before
// `ReadMembers` relies on it.
const TypeInfo* AssetLibrary::TypeOf(const ValueMap& members, const TypeInfo* impliedType, const Reader& reader,
                                     int depth) {
    constexpr int kLongestBaseChain = 16;
    const TypeInfo* type = impliedType;
    const Value* name = members.Member(kTypeKey);
    if (name) {
        type = name->Is<std::string>() ? Slot<Registry>().Find(name->As<std::string>()) : nullptr;
        if (!type) reader.At(kTypeKey).Expected("the name of an asset class", *name);
        if (!type) return nullptr;
    }
    const Value* base = members.Member(kBaseKey);
    if (!base) {
        if (!type) reader.Fail("expected a \"type\" that names its class");
        return type;
    }
    try {
        // Sixteen bases in a row are accepted and a seventeenth is refused. `ReadMembers` has no
        // limit of its own and depends on this one having run first.
        if (depth == kLongestBaseChain) throw std::runtime_error("the bases go round in a circle");
        const std::string path = AssetPath::Complete(base->As<std::string>(), reader.Source());
        const std::string source = AssetPath(path).Source();
        // Passes the class found so far down as the implied one, for a base that names none.
        const TypeInfo* inherited = TypeOf(DataAt(path).As<ValueMap>(), type, reader.From(source), depth + 1);
        return inherited && name ? type : inherited;
    } catch (const std::runtime_error& failure) {
        reader.At(kBaseKey).Fail(failure.what());
        return nullptr;
    }
}

void AssetLibrary::ReadMembers(Asset& asset, const ValueMap& members, const Reader& reader,
                               std::vector<std::string>& given) {
    // The base's members go first, so that the asset's own overwrite them.
    if (const Value* base = members.Member(kBaseKey)) {
        const std::string path = AssetPath::Complete(base->As<std::string>(), reader.Source());
        // The reader moves to the base's source, so that a "#Entry" written there is completed
        // with the base's file.
        ReadMembers(asset, DataAt(path).As<ValueMap>(), reader.From(AssetPath(path).Source()), given);
    }
    for (const auto& [key, value] : members) {
        const auto& name = key.As<std::string>();
        if (name == kTypeKey || name == kBaseKey) continue;
        // The cast to void* gives the address of the complete object, whatever the offset of its
        // `Asset` part.
        DescriptionOf(asset).ReadMember(dynamic_cast<void*>(&asset), name, value, reader.At(name));
        // Noted even if the value was refused, so that one mistake is not reported as a missing
        // field as well.
        given.push_back(name);
    }
}

Asset& AssetLibrary::Adopt(std::unique_ptr<Asset> asset, std::string_view path) {
    asset->_path = path;
    // Replaces an earlier entry for the path; the asset it named stays owned by `_assets`, so
    // references to it remain good.
    if (!path.empty()) _entries[asset->_path] = {asset.get(), {}};
    return *_assets.emplace_back(std::move(asset));
}

void AssetLibrary::CheckLoaded(Problems& problems) {
    // By index: a check may load more.
    for (std::size_t i = 0; i < _assets.size(); ++i) {
        // The list may reallocate during a check, but it holds pointers, so the asset itself does
        // not move.
        Asset& asset = *_assets[i];
        if (!asset._sound) continue;
        // `AssetPath::Refusal` accepts no ':', so one marks the place of an asset written in
        // place, which already serves as a source.
        const bool inPlace = asset.Path().find(':') != std::string::npos;
        const std::string source = inPlace ? asset.Path() : AssetPath(asset.Path()).Source();
        const Reader reader(source, problems);
        try {
            asset.Check(reader);
        } catch (const std::exception& failure) {
            reader.Fail(failure.what());
        }
    }
}

}  // namespace Engine
