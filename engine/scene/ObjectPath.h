#pragma once

#include <string_view>

#include "engine/assets/Reader.h"

namespace Engine {

class SceneObject;

struct PathResult {
    SceneObject* object = nullptr;
    /// Two objects of one name were equally near; `object` follows the first.
    bool ambiguous = false;
};

/// Follows an object path from below `start`.
PathResult FollowPath(SceneObject& start, std::string_view path);

/// Follows a path as data writes it, in the reader's scope. Reports one that finds no object, or several.
SceneObject* ResolvePath(std::string_view path, const Reader& reader);

/// The same from below `start`; the empty path is `start` itself.
SceneObject* ResolvePath(SceneObject& start, std::string_view path, const Reader& reader);

}  // namespace Engine
