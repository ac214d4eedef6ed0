#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/assets/Reader.h"
#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"

// What many components ask of their data in the asset check.
namespace Game::Checks {

/// Gives the object's component of that class, or reports that it has none.
template <class T>
Engine::Ref<T> Needs(const Engine::SceneObject& object, const Engine::Reader& reader) {
    const Engine::Ref<T> found = object.GetComponent<T>();
    if (!found) reader.Fail(fmt::format("\"{}\" needs a {}", object.Name(), Engine::TypeName<T>()));
    return found;
}

inline void NeedsTag(const Engine::SceneObject& object, std::string_view tag, const Engine::Reader& reader) {
    if (!object.HasTag(tag)) reader.Fail(fmt::format("\"{}\" must be tagged \"{}\"", object.Name(), tag));
}

}  // namespace Game::Checks
