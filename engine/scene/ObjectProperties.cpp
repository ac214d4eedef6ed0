/*
 * Applies one member of an object's data to the object, and tells the caller by its result whether
 * the key was one of these properties. A bad value still counts as a known key: the reader takes
 * the problem.
 */
#include "engine/scene/ObjectProperties.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

template <class T>
T Read(T current, const Value& value, const Reader& reader) {
    Codec<T>::Read(current, value, reader);
    return current;
}

void ReadTag(SceneObject& object, const Value& value, const Reader& reader) {
    const auto& tags = ProjectSettings::Get().tags;
    const auto tag = Read<std::string>({}, value, reader);
    // The empty tag passes unchecked, so data can clear a tag.
    if (!tag.empty() && std::ranges::find(tags, tag) == tags.end()) {
        return reader.Expected(fmt::format("one of the project's tags ({})", fmt::join(tags, ", ")), value);
    }
    object.SetTag(tag);
}

/// The children that shared the old layer follow to the new one.
void MoveToLayer(SceneObject& object, int layer) {
    // Children come before the object's own change, because they are compared with its old layer.
    // Moving from 0 to 5 takes a child on 0 along, while a child on 3 stays, with everything below
    // it.
    for (SceneObject* child : object.Children()) {
        if (child->Layer() == object.Layer()) MoveToLayer(*child, layer);
    }
    object.SetLayer(layer);
}

}  // namespace

bool ReadObjectProperty(SceneObject& object, std::string_view key, const Value& value, const Reader& reader) {
    if (key == "name") {
        object.SetName(Read<std::string>({}, value, reader));
    } else if (key == "position") {
        object.SetLocalPosition(Read(Vec3(0), value, reader));
    } else if (key == "rotation") {
        object.SetLocalRotation(Read(kNoRotation, value, reader));
    } else if (key == "scale") {
        // A single number scales all axes alike: 2 gives (2, 2, 2).
        object.SetLocalScale(value.IsNumber() ? Vec3(Read(1.0F, value, reader)) : Read(Vec3(1), value, reader));
    } else if (key == "active") {
        object.SetActive(Read(true, value, reader));
    } else if (key == "tag") {
        ReadTag(object, value, reader);
    } else if (key == "layer") {
        MoveToLayer(object, ReadLayer(value, reader));
    } else {
        return false;
    }
    return true;
}

}  // namespace Engine
