/*
 * Walks slash-separated paths through the tree of objects, where each name finds the nearest
 * descendant and not just a direct child. The walk carries an ambiguity mark along, and the
 * resolving functions turn a missing or ambiguous result into a reported problem and a null
 * pointer.
 */
#include "engine/scene/ObjectPath.h"

#include <fmt/format.h>

#include <vector>

#include "engine/assets/Codec.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// "A/B/C" gives "A" and leaves "B/C". The last step has no slash after it, so the minimum keeps
// the removal within the path.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

/// Breadth first, starting with the objects given.
PathResult FindNearest(std::vector<SceneObject*> level, std::string_view name) {
    PathResult result;
    std::vector<SceneObject*> below;
    while (!level.empty() && !result.object) {
        for (SceneObject* object : level) {
            // Skips the whole subtree, since the children are not queued either.
            if (object->IsDoomed()) continue;
            below.insert(below.end(), object->Children().begin(), object->Children().end());
            if (object->Name() != name) continue;
            // The level is always finished after a match, so a second match at the same depth is
            // noticed; a deeper one does not count.
            result.ambiguous = result.object != nullptr;
            if (!result.object) result.object = object;
        }
        level.swap(below);
        below.clear();
    }
    return result;
}

PathResult Continue(PathResult reached, std::string_view path) {
    while (reached.object && !path.empty()) {
        const std::string_view step = TakeStep(path);
        if (step == "..") {
            // Above a root this is null, which ends the walk as "no object".
            reached.object = reached.object->Parent().Get();
        } else if (step != ".") {
            const PathResult next = FindNearest(reached.object->Children(), step);
            // An ambiguous step marks the whole path, even if the later steps match once.
            reached = {next.object, reached.ambiguous || next.ambiguous};
        }
    }
    return reached;
}

SceneObject* Report(const PathResult& result, std::string_view path, const Reader& reader) {
    if (result.object && !result.ambiguous) return result.object;
    reader.Fail(fmt::format("there is {} object at \"{}\"", result.ambiguous ? "more than one" : "no", path));
    return nullptr;
}

}  // namespace

PathResult FollowPath(SceneObject& start, std::string_view path) {
    return Continue({&start}, path);
}

SceneObject* ResolvePath(SceneObject& start, std::string_view path, const Reader& reader) {
    return Report(FollowPath(start, path), path, reader);
}

SceneObject* ResolvePath(std::string_view path, const Reader& reader) {
    if (!reader.scope.self || !reader.scope.roots) {
        reader.Fail("only a scene or a template can refer to an object");
        return nullptr;
    }
    // A leading dot makes the path relative to the object that holds the data; otherwise the first
    // step is sought from the roots down.
    if (path.empty() || path.starts_with('.')) return ResolvePath(*reader.scope.self, path, reader);
    std::string_view rest = path;
    const std::string_view first = TakeStep(rest);
    return Report(Continue(FindNearest(*reader.scope.roots, first), rest), path, reader);
}

Object* Detail::ReadSceneReference(const Value& value, const Reader& reader, const std::type_info& type,
                                   bool (*fits)(Object&)) {
    if (value.IsNone()) return nullptr;
    const auto* path = value.If<std::string>();
    if (!path) reader.Expected("the path of an object", value);
    SceneObject* object = path ? ResolvePath(*path, reader) : nullptr;
    // The object itself is tried before its components, and of those the first that fits is taken.
    // A null object has been reported already.
    if (!object || fits(*object)) return object;
    for (const auto& component : object->Components()) {
        if (fits(*component)) return component.get();
    }
    reader.Fail(fmt::format("the object at \"{}\" has no {}", *path, TypeName(type)));
    return nullptr;
}

}  // namespace Engine
